// Step 3: the tenant's protected values, its resolution documents, fiscal data and certificate.
import { Field } from '../../../../core/ui/Field';
import { FileInput } from '../../../../core/ui/FileInput';
import { OutsideLink } from '../../../../core/ui/OutsideLink';
import { TextField } from '../../../../core/ui/TextField';
import { ResolutionDocumentManager } from '../../documents/ResolutionDocumentManager';
import { OfficialLink } from '../../links/OfficialLink';
import { certificateVendorRequirementsAddress } from '../../links/officialLinkAddresses';
import { DianNotice } from '../DianNotice';
import { DianPortalLink } from '../DianPortalLink';
import { DianSecretField } from '../DianSecretField';
import type { DianActivation } from '../useDianActivation';
import { CertificateGuide } from './CertificateGuide';
import { ResponsibilityCodesField } from './ResponsibilityCodesField';
import { SaveButton } from './SaveButton';
import styles from '../DianWizard.module.css';

const organizationTypes = [
  { value: '1', label: 'Empresa / persona jurídica' },
  { value: '2', label: 'Persona natural' },
] as const;

const taxSchemes = [
  { value: '01', label: 'IVA' },
  { value: '04', label: 'Impuesto al consumo' },
  { value: 'ZA', label: 'IVA e impuesto al consumo' },
  { value: 'ZZ', label: 'No aplica' },
] as const;

function certificateHint(card: DianActivation): string {
  if (card.typed.certificateFileName) return card.typed.certificateFileName;
  if (card.configuration?.hasCertificate) return `Guardado: ${card.configuration.certificateFileName}`;
  return 'Solo .p12 o .pfx. Sube el PDF o imagen de la resolución arriba.';
}

export function ProtectedDataStep({ card }: { card: DianActivation }) {
  const { fields, typed, configuration } = card;
  const locked = !card.canManage;
  return (
    <section className={styles.step} aria-labelledby="dian-step-3-title">
      <p className={styles.kicker}>Paso 3 de 5</p>
      <h3 id="dian-step-3-title">Guarda los datos protegidos del tenant</h3>
      <p>Completa estos datos directamente en Tendral. No los envíes por chat, correo o tickets. Se guardan cifrados y aislados de los demás tenants.</p>
      <DianNotice title="Primero verifica la empresa">
        En DIAN debe aparecer la misma empresa que estás configurando en Tendral y el detalle debe indicar “Software propio” y “Tendral POS”. Si no coincide,
        detente: no copies ni cargues datos de otra empresa.
      </DianNotice>

      <div className={styles.block}>
        <h4>A. Ingresa el PIN y la llave técnica de DIAN</h4>
        <ol className={styles.guide}>
          <li>Usa el mismo PIN de máximo 5 caracteres que definiste al asociar “Tendral POS”. No es la contraseña para entrar a DIAN.</li>
          <li>
            En DIAN abre “Registro y habilitación” → “Documentos electrónicos” → “Factura electrónica” → “Configurar modos de operación”. No es el menú
            lateral “Configuración”.
          </li>
          <li>Ubica “Tendral POS” y abre el detalle del set desde “Acciones”. No pulses la X del software asociado: esa acción lo elimina.</li>
          <li>
            En “Información del software”, copia “Identificación” como Software ID, “Pin” como PIN del software y “Clave técnica” en el campo “Llave
            técnica” de Tendral. Son tres datos diferentes. Esta llave corresponde a habilitación y nunca reemplaza la llave de la resolución productiva.
          </li>
        </ol>
        <p>
          <DianPortalLink onError={card.setError}>Abrir DIAN para copiar PIN y llave técnica</DianPortalLink>
        </p>
        <div className={styles.fields}>
          <DianSecretField
            label="PIN del software (máximo 5 caracteres)"
            help="El mismo PIN que definiste al asociar Tendral POS. Máximo 5 caracteres."
            maxLength={5}
            stored={Boolean(configuration?.hasSoftwarePin)}
            value={typed.softwarePin}
            disabled={locked}
            onChange={(softwarePin) => card.changeTyped({ softwarePin })}
          />
          <DianSecretField
            label="Llave técnica"
            help="Fuente: Información del software → Clave técnica. Es distinta del PIN y de la llave productiva."
            stored={Boolean(configuration?.hasTechnicalKey)}
            value={typed.technicalKey}
            disabled={locked}
            onChange={(technicalKey) => card.changeTyped({ technicalKey })}
          />
        </div>
      </div>

      <ResolutionDocumentManager tenantId={card.tenantId} canManage={card.canManage} />

      <div className={styles.block}>
        <h4>C. Confirma los datos fiscales</h4>
        <p>Escribe el código del municipio. Tendral ya propone los demás valores; ábrelos solo si la contadora indica algo diferente.</p>
        {/* Cut to five in onChange, not with maxLength: the browser would cut a pasted code before its stray characters are dropped. */}
        <TextField
          label="Código DIAN/DANE del municipio"
          inputMode="numeric"
          placeholder="Ej. Bogotá: 11001"
          hint="Código de 5 números que aparece en el RUT."
          value={fields.issuerCityCode}
          disabled={locked}
          onChange={(event) => card.changeFields({ issuerCityCode: event.target.value.replace(/\D/g, '').slice(0, 5) })}
        />
        <details className={styles.folded}>
          <summary>Revisar datos tributarios propuestos</summary>
          <div className={styles.fields}>
            <Field label="Tipo de contribuyente">
              {(control) => (
                <select
                  {...control}
                  value={fields.issuerOrganizationTypeCode}
                  disabled={locked}
                  onChange={(event) => card.changeFields({ issuerOrganizationTypeCode: event.target.value })}
                >
                  {organizationTypes.map((option) => (
                    <option key={option.value} value={option.value}>
                      {option.label}
                    </option>
                  ))}
                </select>
              )}
            </Field>
            <Field label="Impuesto principal">
              {(control) => (
                <select {...control} value={fields.issuerTaxSchemeCode} disabled={locked} onChange={(event) => card.changeFields({ issuerTaxSchemeCode: event.target.value })}>
                  {taxSchemes.map((option) => (
                    <option key={option.value} value={option.value}>
                      {option.label}
                    </option>
                  ))}
                </select>
              )}
            </Field>
            <ResponsibilityCodesField
              codes={fields.issuerTaxResponsibilities}
              disabled={locked}
              onChange={(codes) => card.changeFields({ issuerTaxResponsibilities: codes })}
            />
          </div>
        </details>
      </div>

      <div className={styles.block}>
        <h4>D. Carga el certificado de firma de la empresa</h4>
        <p>Es el archivo que firma tus facturas. No es el PDF de la resolución ni la contraseña de DIAN.</p>
        <details className={styles.folded}>
          <summary>No tengo el certificado: cómo conseguirlo</summary>
          <CertificateGuide />
          <p className={styles.links}>
            <OfficialLink linkKey="andes-certificate">Solicitar certificado en Andes SCD</OfficialLink>
            <OutsideLink href={certificateVendorRequirementsAddress}>Consultar requisitos en Andes SCD</OutsideLink>
            <OfficialLink linkKey="dian-requirements">Ver requisito oficial DIAN</OfficialLink>
          </p>
          <p className={styles.muted}>
            Comprar el certificado no significa contratar un proveedor de facturación. El certificado gratuito DIAN es para su solución gratuita; no lo
            ofrecemos como certificado para Tendral. Cada empresa usa su propio certificado.
          </p>
        </details>
        <ol className={styles.guide}>
          <li>
            Consigue el certificado digital vigente de esta empresa en formato .p12 o .pfx y la contraseña que permite abrir ese archivo. No es el PDF de la
            resolución. No se descargan desde esta pantalla de DIAN.
          </li>
          <li>Selecciona el archivo y escribe su contraseña. No uses la contraseña para entrar a DIAN, la del correo ni el token de acceso.</li>
          <li>Pulsa “Guardar datos protegidos”. Tendral borrará estos valores de los campos y conservará únicamente la copia cifrada del tenant.</li>
        </ol>
        <div className={styles.fields}>
          <Field label="Certificado de firma (no es la resolución)" hint={certificateHint(card)}>
            {(control) => (
              <FileInput
                {...control}
                key={card.protectedResets}
                fileName={typed.certificateFileName}
                accept=".p12,.pfx"
                disabled={locked}
                onChange={(event) => {
                  const input = event.currentTarget;
                  const file = input.files?.[0];
                  if (!file) return;
                  void card.chooseCertificate(file).then((kept) => {
                    if (!kept) input.value = '';
                  });
                }}
              />
            )}
          </Field>
          <DianSecretField
            label="Contraseña del certificado"
            help="La contraseña que abre el .p12 o .pfx; no es la contraseña del portal DIAN."
            stored={Boolean(configuration?.hasCertificatePassword)}
            value={typed.certificatePassword}
            disabled={locked}
            onChange={(certificatePassword) => card.changeTyped({ certificatePassword })}
          />
        </div>
        <p className={styles.muted}>Puedes guardar solo lo que ya tengas y regresar después. Los datos protegidos se conservan cifrados para esta empresa.</p>
      </div>
      <div className={styles.actions}>
        <SaveButton card={card} onClick={card.saveProtectedProgress}>
          Guardar avance protegido
        </SaveButton>
        <SaveButton card={card} primary onClick={card.saveProtected}>
          Guardar datos protegidos
        </SaveButton>
      </div>
    </section>
  );
}
