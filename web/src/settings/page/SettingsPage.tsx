// The "Configuración" task: what the other screens offer while selling, in sections that open one
// by one. Every activation reads the tenant again; a new tenant starts from a fresh page.
import type { BillingProfile } from '../../core/records/billingProfile';
import type { CatalogKind } from '../../core/records/bootstrapRecords';
import { ModuleLoading } from '../../core/workspace/ModuleLoading';
import { SettingsListCard } from '../catalogs/SettingsListCard';
import { DianActivationWizard } from '../dian/wizard';
import { OperatorAccessManager, OperatorPermissionsCard } from '../operators';
import { BillingProfileForm } from '../profile/BillingProfileForm';
import { activeRulesBadge, CashRegisterRulesCard, CreditSettingsCard, InvoicePriceRulesCard, RepeatedProductsChoice, upsertPriceRule } from '../rules';
import { SettingsActionMessage } from './SettingsActionMessage';
import { SettingsDisclosure } from './SettingsDisclosure';
import type { SettingsInputs } from './settingsInputs';
import { settingsPageTexts as texts } from './settingsPageTexts';
import { sectionBadges, sectionHeadings } from './settingsSections';
import { useCatalogActions } from './useCatalogActions';
import { useSettingsLoad } from './useSettingsLoad';
import styles from './SettingsPage.module.css';

const catalogKinds: readonly CatalogKind[] = ['branches', 'locations', 'sellers', 'payment-methods'];

export function SettingsPage(inputs: SettingsInputs) {
  return <TenantSettings key={inputs.tenantId} {...inputs} />;
}

function TenantSettings({ tenantId, role, canManage, isSuperAdmin, isActive, branding, onOpenAccount }: SettingsInputs) {
  const { data, setData, loading, ready, message, messageCatalog, setMessage, setCatalogMessage, reloadNumbering } = useSettingsLoad(tenantId, isActive);
  const catalogs = useCatalogActions({ tenantId, setData, setMessage: setCatalogMessage });
  const isOwner = role === 'owner';
  const messageLine = message ? (
    <SettingsActionMessage message={message} undoing={catalogs.undoing} onUndo={catalogs.pendingUndo ? () => void catalogs.undo() : undefined} />
  ) : null;

  return (
    <div className={styles.page}>
      <header className="page-header">
        <p className="page-kicker">{texts.kicker}</p>
        <h1>{texts.title}</h1>
        <p>{texts.lead}</p>
      </header>
      {loading && !message ? <ModuleLoading taskId="configuracion" compact /> : null}
      {messageCatalog === null ? messageLine : null}
      <div className={`settings-disclosure-list ${styles.list}`}>
        {isOwner ? (
          <>
            <SettingsDisclosure {...sectionHeadings.permissions} badge={sectionBadges.ownerOnly} readsOnOpening>
              <OperatorPermissionsCard tenantId={tenantId} branches={data.catalogs.branches} isActive={isActive} />
            </SettingsDisclosure>
            <SettingsDisclosure {...sectionHeadings.operatorAccess} badge={sectionBadges.ownerOnly} readsOnOpening>
              <OperatorAccessManager tenantId={tenantId} isActive={isActive} mayManage={canManage && isOwner} />
            </SettingsDisclosure>
          </>
        ) : null}
        <SettingsDisclosure {...sectionHeadings.dianActivation} badge={sectionBadges.dianActivation} readsOnOpening>
          <DianActivationWizard tenantId={tenantId} isActive={isActive} canManage={canManage} onNumberingSaved={reloadNumbering} />
        </SettingsDisclosure>
        <SettingsDisclosure {...sectionHeadings.cashRules} badge={sectionBadges.cashRules} readsOnOpening>
          <CashRegisterRulesCard tenantId={tenantId} branches={data.catalogs.branches} isActive={isActive} mayManage={canManage && isOwner} />
        </SettingsDisclosure>
        <SettingsDisclosure {...sectionHeadings.profile} badge={sectionBadges.printFormat(data.profile.defaultPrintFormat)}>
          <BillingProfileForm
            tenantId={tenantId}
            profile={data.profile}
            canManage={canManage}
            isSuperAdmin={isSuperAdmin}
            ready={ready}
            logoUrl={branding.logoUrl}
            onOpenAccount={onOpenAccount}
            onChange={(changes: Partial<BillingProfile>) => setData((held) => ({ ...held, profile: { ...held.profile, ...changes } }))}
            onMessage={setMessage}
          />
        </SettingsDisclosure>
        <SettingsDisclosure {...sectionHeadings.credit} badge={sectionBadges.credit(data.creditSettings.enabled)}>
          <CreditSettingsCard
            tenantId={tenantId}
            canManage={canManage}
            ready={ready}
            settings={data.creditSettings}
            onChange={(creditSettings) => setData((held) => ({ ...held, creditSettings }))}
            onPaymentMethods={(methods) => setData((held) => ({ ...held, catalogs: { ...held.catalogs, 'payment-methods': methods } }))}
            onMessage={setMessage}
          />
        </SettingsDisclosure>
        <SettingsDisclosure {...sectionHeadings.repeatedProducts} badge={sectionBadges.repeatedProducts(data.repeatedLinesBehavior)}>
          <RepeatedProductsChoice
            tenantId={tenantId}
            canManage={canManage}
            ready={ready}
            value={data.repeatedLinesBehavior}
            onChange={(repeatedLinesBehavior) => setData((held) => ({ ...held, repeatedLinesBehavior }))}
            onMessage={setMessage}
          />
        </SettingsDisclosure>
        <SettingsDisclosure {...sectionHeadings.priceRules} badge={activeRulesBadge(data.priceRules)}>
          <InvoicePriceRulesCard
            tenantId={tenantId}
            canManage={canManage}
            ready={ready}
            products={data.products}
            priceLists={data.priceLists}
            rules={data.priceRules}
            onRuleSaved={(rule) => setData((held) => ({ ...held, priceRules: upsertPriceRule(held.priceRules, rule) }))}
          />
        </SettingsDisclosure>
        <div className={`settings-disclosure-grid ${styles.grid}`}>
          {catalogKinds.map((kind) => (
            <SettingsDisclosure key={kind} {...sectionHeadings[kind]} badge={data.catalogs[kind].length}>
              <SettingsListCard
                kind={kind}
                options={data.catalogs[kind]}
                canManage={canManage}
                onAdd={(name) => catalogs.add(kind, name)}
                onRemove={(option) => catalogs.remove(kind, option)}
              />
              {messageCatalog === kind ? messageLine : null}
            </SettingsDisclosure>
          ))}
        </div>
      </div>
    </div>
  );
}
