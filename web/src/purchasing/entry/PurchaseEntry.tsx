// "Compras": the supplier, the supplier's invoice, the receiving location and the product lines of
// a purchase, its totals, and the confirmation that saves it. Everything lives here until it is
// saved; leaving the page loses an unsaved purchase.
import { useCallback, useMemo, useRef, useState } from 'react';
import type { TenantBranding } from '../../core/theme/tenantBranding';
import { useShortcut } from '../../core/ui/useShortcut';
import { PurchaseConfirmationDialog } from '../confirmation/PurchaseConfirmationDialog';
import { followNetChange, splitOnOpening } from '../logic/paymentSplit';
import { requestIdFor, type HeldRequestId } from '../../core/api/requestIdentity';
import { todayInBogota } from '../logic/purchaseText';
import { purchaseTotals } from '../logic/purchaseTotals';
import type { PurchasePayment } from '../records/payment';
import type { Purchase, PurchaseLineDraft, PurchaseRequestContent } from '../records/purchase';
import type { PurchasingBootstrap, PurchasingProduct } from '../records/purchasingBootstrap';
import type { Supplier } from '../records/supplier';
import type { PurchaseWithholding } from '../records/withholding';
import { PurchaseReceiptDialog } from '../receipt/PurchaseReceiptDialog';
import { NewSupplierDialog } from '../supplier/NewSupplierDialog';
import { entryTexts } from './entryTexts';
import { ProductEntryRow } from './ProductEntryRow';
import { PurchaseLinesTable } from './PurchaseLinesTable';
import { PurchaseSummaryPanel } from './PurchaseSummaryPanel';
import { addPurchaseLine, withLineCost, withLineQuantity, type EnteredLine } from './purchaseLines';
import { SupplierPicker } from './SupplierPicker';
import styles from './PurchaseEntry.module.css';
import { DateInput } from '../../core/ui';

/** Credit days of a supplier that names none. */
const fallbackCreditDays = 30;

interface PurchaseEntryProps {
  bootstrap: PurchasingBootstrap;
  branding: TenantBranding;
  isActive: boolean;
  tenantId: string;
  tenantName: string;
  /** Loads the frame's reference data again. */
  onReload(): void;
}

export function PurchaseEntry({ bootstrap, branding, isActive, tenantId, tenantName, onReload }: PurchaseEntryProps) {
  const [supplier, setSupplier] = useState<Supplier | null>(null);
  const [locationId, setLocationId] = useState(() => bootstrap.locations[0]?.id ?? '');
  const [supplierInvoiceNumber, setSupplierInvoiceNumber] = useState('');
  const [invoiceDate, setInvoiceDate] = useState(todayInBogota);
  const [paymentDate, setPaymentDate] = useState(todayInBogota);
  const [deliveredAt, setDeliveredAt] = useState(todayInBogota);
  const [creditDays, setCreditDays] = useState(fallbackCreditDays);
  const [payments, setPayments] = useState<PurchasePayment[]>([]);
  const [notes, setNotes] = useState('');
  const [lines, setLines] = useState<PurchaseLineDraft[]>([]);
  const [withholdings, setWithholdings] = useState<PurchaseWithholding[]>([]);
  const [confirming, setConfirming] = useState(false);
  const [creatingSupplier, setCreatingSupplier] = useState(false);
  const [receiptOpen, setReceiptOpen] = useState(false);
  const [lastSaved, setLastSaved] = useState<Purchase | null>(null);
  const [message, setMessage] = useState<string | null>(null);
  const heldKey = useRef<HeldRequestId | null>(null);
  const productRef = useRef<HTMLInputElement>(null);

  const totals = useMemo(() => purchaseTotals(lines, withholdings), [lines, withholdings]);
  const location = bootstrap.locations.find((candidate) => candidate.id === locationId);

  function chooseSupplier(chosen: Supplier) {
    setSupplier(chosen);
    setCreditDays(chosen.defaultCreditDays ?? fallbackCreditDays);
  }

  function openConfirmation() {
    if (!supplier || !location || supplierInvoiceNumber.trim() === '' || lines.length === 0) {
      setMessage(entryTexts.missingFields);
      return;
    }
    setMessage(null);
    setPayments((parts) => splitOnOpening(parts, totals.netCop, bootstrap.paymentMethods));
    setConfirming(true);
  }

  // Only the withholdings change the net while the confirmation is open; the split follows them there.
  function changeWithholdings(next: PurchaseWithholding[]) {
    const previousNet = totals.netCop;
    const nextNet = purchaseTotals(lines, next).netCop;
    setWithholdings(next);
    if (confirming && nextNet !== previousNet) setPayments((parts) => followNetChange(parts, previousNet, nextNet));
  }

  // The same content keeps its key across attempts and openings; changed content gets a new one.
  const keyFor = useCallback((content: PurchaseRequestContent) => {
    heldKey.current = requestIdFor(heldKey.current, content);
    return heldKey.current.id;
  }, []);

  function onSaved(purchase: Purchase) {
    setLastSaved(purchase);
    setReceiptOpen(true);
    setConfirming(false);
    setLines([]);
    setSupplierInvoiceNumber('');
    setNotes('');
    setPayments([]);
    setWithholdings([]);
    setPaymentDate(todayInBogota());
    heldKey.current = null;
    onReload();
  }

  // The receipt gives the focus back to what opened it; when that is gone (the confirmation's
  // button) the next purchase starts at "Producto".
  function closeReceipt() {
    setReceiptOpen(false);
    requestAnimationFrame(() => {
      if (document.activeElement === null || document.activeElement === document.body) productRef.current?.focus();
    });
  }

  function addLine(product: PurchasingProduct, entered: EnteredLine) {
    setLines((current) => addPurchaseLine(current, product, entered));
  }

  // The open dialogs hold F2 on their own layer: the confirmation saves with it, the supplier form ignores it.
  useShortcut(
    'F2',
    (event) => {
      if (!event.repeat) openConfirmation();
    },
    { enabled: isActive && !creatingSupplier },
  );

  return (
    <div className={styles.entry}>
      <section className={styles.formCard} aria-label={entryTexts.linesTitle}>
        <div className={styles.headerRow}>
          <SupplierPicker suppliers={bootstrap.suppliers} chosen={supplier} onChoose={chooseSupplier} onCreate={() => setCreatingSupplier(true)} />
          <label className={styles.field}>
            <span className={styles.label}>{entryTexts.supplierInvoice}</span>
            <input type="text" value={supplierInvoiceNumber} onChange={(event) => setSupplierInvoiceNumber(event.target.value)} />
          </label>
          <label className={styles.field}>
            <span className={styles.label}>{entryTexts.invoiceDate}</span>
            <DateInput value={invoiceDate} onChange={(date) => setInvoiceDate(date)} />
          </label>
          <label className={styles.field}>
            <span className={styles.label}>{entryTexts.location}</span>
            <select value={locationId} onChange={(event) => setLocationId(event.target.value)}>
              {bootstrap.locations.map((candidate) => (
                <option key={candidate.id} value={candidate.id}>
                  {candidate.name}
                </option>
              ))}
            </select>
          </label>
        </div>
        <ProductEntryRow products={bootstrap.products} productRef={productRef} onAdd={addLine} />
        <PurchaseLinesTable
          lines={lines}
          onQuantity={(productId, text) => setLines((current) => withLineQuantity(current, productId, text))}
          onCost={(productId, text) => setLines((current) => withLineCost(current, productId, text))}
          onRemove={(productId) => setLines((current) => current.filter((line) => line.productId !== productId))}
        />
      </section>
      <PurchaseSummaryPanel
        lineCount={lines.length}
        totals={totals}
        message={message}
        canShowReceipt={lastSaved !== null && !receiptOpen}
        onValidate={openConfirmation}
        onShowReceipt={() => setReceiptOpen(true)}
      />
      {confirming && supplier && location ? (
        <PurchaseConfirmationDialog
          tenantId={tenantId}
          supplier={supplier}
          supplierInvoiceNumber={supplierInvoiceNumber}
          invoiceDate={invoiceDate}
          locationId={location.id}
          locationName={location.name}
          lines={lines}
          totals={totals}
          paymentMethods={bootstrap.paymentMethods}
          payments={payments}
          onPaymentsChange={setPayments}
          creditDays={creditDays}
          onCreditDaysChange={setCreditDays}
          withholdings={withholdings}
          onWithholdingsChange={changeWithholdings}
          deliveredAt={deliveredAt}
          onDeliveredAtChange={setDeliveredAt}
          paymentDate={paymentDate}
          onPaymentDateChange={setPaymentDate}
          notes={notes}
          onNotesChange={setNotes}
          keyFor={keyFor}
          onMessage={setMessage}
          onClose={() => setConfirming(false)}
          onSaved={onSaved}
        />
      ) : null}
      {creatingSupplier ? (
        <NewSupplierDialog
          tenantId={tenantId}
          onClose={() => setCreatingSupplier(false)}
          onCreated={(created) => {
            chooseSupplier(created);
            setCreatingSupplier(false);
            onReload();
          }}
        />
      ) : null}
      {receiptOpen && lastSaved ? <PurchaseReceiptDialog branding={branding} purchase={lastSaved} tenantName={tenantName} onClose={closeReceipt} /> : null}
    </div>
  );
}
