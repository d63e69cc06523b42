import { useRef, useState } from 'react';
import type { TenantBranding } from '../../core/theme/tenantBranding';
import { Field } from '../../core/ui/Field';
import { FormMessage, type FormNotice } from '../../core/ui/FormMessage';
import { useRemoteData } from '../../core/ui/useRemoteData';
import { todayInBogota } from '../logic/purchaseText';
import { useFirstViewRead, type FirstViewRead } from '../logic/firstViewRead';
import type { PurchasingBootstrap } from '../records/purchasingBootstrap';
import { WithholdingRemittanceReview } from '../remittance/WithholdingRemittanceReview';
import { ReturnHistory } from './ReturnHistory';
import { ReturnLinesTable } from './ReturnLinesTable';
import { cappedReturnQuantity } from './returnQuantities';
import { requestIdFor, type HeldRequestId } from '../../core/api/requestIdentity';
import { supplierReturnContent } from './returnRequest';
import { returnViewTexts as texts } from './returnTexts';
import { returnVoucherRecord } from './returnVoucher';
import { SupplierReturnReceiptDialog } from './SupplierReturnReceiptDialog';
import { supplierReturnReasons, type SupplierReturn, type SupplierReturnReason } from './supplierReturnRecords';
import { createSupplierReturn, listSupplierReturns, supplierReturnsPath } from './supplierReturnsApi';
import styles from './SupplierReturns.module.css';

export interface SupplierReturnsViewProps {
  bootstrap: PurchasingBootstrap;
  branding: TenantBranding;
  isDirection: boolean;
  tenantId: string;
  tenantName: string;
  /** Reloads the frame's reference data. */
  onReload(): void;
  /** The starting history, sent by the page together with this bootstrap. */
  firstRead?: FirstViewRead<SupplierReturn[]>;
}

const noTopics = [] as const;

/** A return just recorded, shown on top of the history until the next list arrives. */
interface RecordedReturn {
  entry: SupplierReturn;
  over: SupplierReturn[] | undefined;
}

function historyWith(loaded: SupplierReturn[] | undefined, recorded: RecordedReturn | null): SupplierReturn[] {
  const list = loaded ?? [];
  if (!recorded || recorded.over !== loaded) return list;
  return [recorded.entry, ...list.filter((entry) => entry.id !== recorded.entry.id)];
}

/** Units of a recent purchase go back to the supplier, with a voucher and the returns recorded. */
export function SupplierReturnsView({ bootstrap, branding, isDirection, tenantId, tenantName, onReload, firstRead }: SupplierReturnsViewProps) {
  // The history follows the frame's reference data, which reloads on every announced change.
  const read = useFirstViewRead(firstRead);
  const history = useRemoteData((signal) => read(supplierReturnsPath, () => listSupplierReturns(tenantId, signal)), [bootstrap, tenantId], { tenantId, topics: noTopics });
  const [supplierId, setSupplierId] = useState('');
  const [purchaseId, setPurchaseId] = useState('');
  const [reason, setReason] = useState<SupplierReturnReason>('defective');
  const [quantityTexts, setQuantityTexts] = useState<Record<string, string>>({});
  const [saving, setSaving] = useState(false);
  const savingNow = useRef(false);
  const heldKey = useRef<HeldRequestId | null>(null);
  const [message, setMessage] = useState<FormNotice | null>(null);
  const [recorded, setRecorded] = useState<RecordedReturn | null>(null);
  const [voucher, setVoucher] = useState<SupplierReturn | null>(null);

  const purchases = bootstrap.recentPurchases.filter((purchase) => !supplierId || purchase.supplierId === supplierId);
  const purchase = purchases.find((candidate) => candidate.id === purchaseId);
  const quantities: Record<string, number> = {};
  for (const line of purchase?.lines ?? []) quantities[line.id] = cappedReturnQuantity(Number(quantityTexts[line.id] ?? 0), line);
  const canSubmit = Boolean(purchase) && Object.values(quantities).some((quantity) => quantity > 0) && !saving;
  const shownHistory = historyWith(history.data, recorded);
  const historyError = history.error === null ? null : history.error || texts.loadFailure;

  async function submit() {
    if (!purchase || !canSubmit || savingNow.current) return;
    const content = supplierReturnContent(purchase, reason, quantities, todayInBogota());
    heldKey.current = requestIdFor(heldKey.current, content);
    savingNow.current = true;
    setSaving(true);
    try {
      const answer = await createSupplierReturn({ ...content, idempotencyKey: heldKey.current.id }, tenantId);
      const entry = returnVoucherRecord(answer.supplierReturn, purchase, content);
      heldKey.current = null;
      setVoucher(entry);
      setRecorded({ entry, over: history.data });
      setMessage({ tone: 'success', text: texts.saved });
      setPurchaseId('');
      setQuantityTexts({});
      onReload();
    } catch (error) {
      setMessage({ tone: 'error', text: (error instanceof Error && error.message) || texts.saveFailure });
    } finally {
      savingNow.current = false;
      setSaving(false);
    }
  }

  return (
    <div className={styles.view}>
      {/* No form: Enter in a quantity must not record a return by itself. */}
      <section className={styles.card}>
        <div className={styles.choices}>
          <Field label={texts.supplier}>
            {(control) => (
              <select
                {...control}
                value={supplierId}
                disabled={saving}
                onChange={(event) => {
                  setSupplierId(event.target.value);
                  setPurchaseId('');
                  setQuantityTexts({});
                }}
              >
                <option value="">{texts.choose}</option>
                {bootstrap.suppliers.map((supplier) => (
                  <option key={supplier.id} value={supplier.id}>
                    {supplier.name}
                  </option>
                ))}
              </select>
            )}
          </Field>
          <Field label={texts.purchase}>
            {(control) => (
              <select
                {...control}
                value={purchase ? purchase.id : ''}
                disabled={saving}
                onChange={(event) => {
                  setPurchaseId(event.target.value);
                  setQuantityTexts({});
                }}
              >
                <option value="">{texts.choose}</option>
                {purchases.map((candidate) => (
                  <option key={candidate.id} value={candidate.id}>
                    {texts.purchaseOption(candidate.number, candidate.supplierName, candidate.supplierInvoiceNumber)}
                  </option>
                ))}
              </select>
            )}
          </Field>
          <Field label={texts.reason}>
            {(control) => (
              <select {...control} value={reason} disabled={saving} onChange={(event) => setReason(event.target.value as SupplierReturnReason)}>
                {supplierReturnReasons.map((option) => (
                  <option key={option.reason} value={option.reason}>
                    {option.label}
                  </option>
                ))}
              </select>
            )}
          </Field>
        </div>

        {purchase ? (
          <>
            <WithholdingRemittanceReview isDirection={isDirection} purchase={purchase} tenantId={tenantId} />
            <ReturnLinesTable
              lines={purchase.lines}
              quantityTexts={quantityTexts}
              disabled={saving}
              onQuantityTextChange={(lineId, text) => setQuantityTexts((current) => ({ ...current, [lineId]: text }))}
            />
          </>
        ) : (
          <div className={styles.empty}>
            <strong>{texts.noPurchaseTitle}</strong>
            <p>{texts.noPurchaseHint}</p>
          </div>
        )}

        <div className={styles.actions}>
          <FormMessage message={message} />
          <button type="button" className="primary-button" disabled={!canSubmit} onClick={() => void submit()}>
            {saving ? texts.saving : texts.submit}
          </button>
        </div>
      </section>

      {historyError ? <p className={styles.message}>{historyError}</p> : null}
      <ReturnHistory returns={shownHistory} onOpenVoucher={setVoucher} />

      {voucher ? <SupplierReturnReceiptDialog branding={branding} supplierReturn={voucher} tenantName={tenantName} onClose={() => setVoucher(null)} /> : null}
    </div>
  );
}
