// Step 2: register the software in the portal and copy what the portal shows.
import { TextField } from '../../../../core/ui/TextField';
import type { DianActivationFields } from '../dianActivationRecords';
import { DianNotice } from '../DianNotice';
import { DianPortalLink } from '../DianPortalLink';
import type { DianActivation } from '../useDianActivation';
import { SaveButton } from './SaveButton';
import styles from '../DianWizard.module.css';

type TextKey = 'softwareId' | 'testSetId' | 'testAuthorizationNumber' | 'testResolutionDate' | 'testRangeFrom' | 'testRangeTo' | 'testValidFrom' | 'testValidUntil';
type CountKey = 'testRequiredInvoices' | 'testRequiredCreditNotes' | 'testRequiredDebitNotes';

const numberingFields: readonly { key: TextKey; label: string; hint: string; type?: 'date'; placeholder?: string; numeric?: boolean }[] = [
  { key: 'testAuthorizationNumber', label: 'Número de resolución de prueba', placeholder: 'Cópialo exactamente', hint: 'Fuente: columna “Nº resolución”.' },
  { key: 'testResolutionDate', label: 'Fecha de resolución', type: 'date', hint: 'Fuente: “Fecha resolución”. Es opcional si DIAN no muestra una fecha válida.' },
  { key: 'testRangeFrom', label: 'Rango desde', numeric: true, placeholder: 'Ej. 1', hint: 'Fuente: columna “Rango desde”.' },
  { key: 'testRangeTo', label: 'Rango hasta', numeric: true, placeholder: 'Ej. 5000000', hint: 'Fuente: columna “Rango hasta”.' },
  { key: 'testValidFrom', label: 'Vigente desde', type: 'date', hint: 'Fuente: columna “Fecha desde”.' },
  { key: 'testValidUntil', label: 'Vigente hasta', type: 'date', hint: 'Fuente: columna “Fecha hasta”.' },
];

const countFields: readonly { key: CountKey; label: string; min: number }[] = [
  { key: 'testRequiredInvoices', label: 'Facturas requeridas', min: 1 },
  { key: 'testRequiredCreditNotes', label: 'Notas crédito requeridas', min: 0 },
  { key: 'testRequiredDebitNotes', label: 'Notas débito requeridas', min: 0 },
];

export function SoftwareStep({ card }: { card: DianActivation }) {
  const { fields } = card;
  const locked = !card.canManage;
  const change = (changes: Partial<DianActivationFields>) => card.changeFields(changes);
  return (
    <section className={styles.step} aria-labelledby="dian-step-2-title">
      <p className={styles.kicker}>Paso 2 de 5</p>
      <h3 id="dian-step-2-title">Registra Tendral POS para esta empresa</h3>
      <DianNotice title="Verifica la empresa antes de asociar">
        En “Nombre empresa proveedora”, DIAN debe mostrar la empresa de este tenant. Si el nombre no coincide, detente.
      </DianNotice>
      <h4>A. Haz esto en el portal DIAN</h4>
      <p>
        La modalidad directa incluye software propio o adquirido. Tendral es el fabricante; esta empresa es quien factura. El registro y las pruebas son
        independientes para cada empresa.
      </p>
      <ol className={styles.guide}>
        <li>Pulsa “Abrir portal DIAN”, entra como empresa y usa el token enviado al correo del representante legal.</li>
        <li>
          Abre “Registro y habilitación” → “Documentos electrónicos” → “Factura electrónica” → “Configurar modos de operación”. No uses el menú lateral
          “Configuración”: esa es otra sección del portal.
        </li>
        <li>En “Seleccione el modo de operación”, elige “Software propio”. Verifica nuevamente el nombre de la empresa.</li>
        <li>
          En “Nombre del software” escribe exactamente<strong> Tendral POS</strong>. Define un PIN de máximo 5 caracteres; no uses la contraseña de acceso
          a DIAN.
        </li>
        <li>Copia el “ID del SW” que genera DIAN y pulsa “Asociar”. En el listado debe aparecer “Software propio” y “Tendral POS”.</li>
        <li>
          Ubica “Tendral POS” entre los modos asociados y abre el detalle del set desde “Acciones”. No pulses la X: esa acción elimina la asociación.
        </li>
      </ol>
      <p>
        <DianPortalLink onError={card.setError}>Abrir portal DIAN en el navegador</DianPortalLink>
      </p>
      <h4>B. Copia en Tendral lo que muestra DIAN</h4>
      <p>No inventes ni reutilices valores de otra empresa. Copia cada dato desde el modo “Tendral POS” que acabas de asociar.</p>
      <div className={styles.fields}>
        <TextField
          label="Software ID"
          placeholder="Pégalo desde DIAN"
          hint="Fuente: columna “Id” del modo asociado. DIAN lo genera."
          value={fields.softwareId}
          disabled={locked}
          onChange={(event) => change({ softwareId: event.target.value })}
        />
        <TextField
          label="TestSet ID"
          placeholder="Pégalo desde DIAN"
          hint="Fuente: “Acciones” → detalle del set de pruebas."
          value={fields.testSetId}
          disabled={locked}
          onChange={(event) => change({ testSetId: event.target.value })}
        />
      </div>
      <p>
        En “Rangos de prueba”, DIAN abre la tabla “Rangos de numeración de prueba”. Copia exactamente sus columnas. La llave técnica se guarda en el paso 3.
      </p>
      <div className={styles.fields}>
        <TextField
          label="Prefijo de pruebas"
          maxLength={4}
          placeholder="Ej. SETP"
          hint="Fuente: columna “Prefijo”."
          value={fields.testPrefix}
          disabled={locked}
          onChange={(event) => change({ testPrefix: event.target.value.toUpperCase() })}
        />
        {numberingFields.map(({ key, label, hint, type, placeholder, numeric }) => (
          <TextField
            key={key}
            label={label}
            type={type ?? 'text'}
            inputMode={numeric ? 'numeric' : undefined}
            placeholder={placeholder}
            hint={hint}
            value={fields[key]}
            disabled={locked}
            onChange={(event) => change({ [key]: event.target.value })}
          />
        ))}
      </div>
      <p>Copia las cantidades de “Total de documentos requeridos” en el detalle de tu TestSet. No uses las cantidades de “aceptados requeridos”.</p>
      <div className={styles.fields}>
        {countFields.map(({ key, label, min }) => (
          <TextField
            key={key}
            label={label}
            type="number"
            min={min}
            max={100}
            value={String(fields[key])}
            disabled={locked}
            onChange={(event) => change({ [key]: Number(event.target.value) })}
          />
        ))}
      </div>
      <label className={styles.check}>
        <input
          type="checkbox"
          checked={fields.softwareModeAssociated}
          disabled={locked}
          onChange={(event) => change({ softwareModeAssociated: event.target.checked })}
        />
        <span>Verifiqué la empresa y Tendral POS aparece asociado como “Software propio”.</span>
      </label>
      <p className={styles.muted}>¿Te falta algún dato? Guarda el avance y continúa cuando quieras. Nada se activa hasta completar la configuración.</p>
      <div className={styles.actions}>
        <SaveButton card={card} onClick={card.saveSoftwareProgress}>
          Guardar avance
        </SaveButton>
        <SaveButton card={card} primary onClick={card.saveSoftware}>
          Guardar datos copiados de DIAN
        </SaveButton>
      </div>
    </section>
  );
}
