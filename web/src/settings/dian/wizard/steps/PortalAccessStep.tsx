// Step 1: what the business needs before it enters the authority's portal.
import { OfficialLink } from '../../links/OfficialLink';
import { DianNotice } from '../DianNotice';
import type { DianActivation } from '../useDianActivation';
import { SaveButton } from './SaveButton';
import styles from '../DianWizard.module.css';

export function PortalAccessStep({ card }: { card: DianActivation }) {
  return (
    <section className={styles.step} aria-labelledby="dian-step-1-title">
      <p className={styles.kicker}>Paso 1 de 5</p>
      <h3 id="dian-step-1-title">Prepara el acceso de la empresa</h3>
      <p>Debes entrar a DIAN con la misma empresa que estás configurando en Tendral.</p>
      <DianNotice title="Conexión directa, sin contratar una API intermediaria">
        Cada empresa necesita su certificado digital vigente. Si ya tiene uno compatible, puede reutilizarlo. Si no, debe conseguirlo: no hay un certificado
        gratuito para Tendral confirmado. Tendral mantiene los servidores y la conexión.
      </DianNotice>
      <ul className={styles.checklist}>
        <li>NIT de la empresa y documento del representante legal.</li>
        <li>Acceso al correo del representante legal registrado en el RUT. Allí llegará el token de ingreso.</li>
        <li>RUT actualizado de la empresa.</li>
        <li>Para el paso 3: certificado digital de la empresa en formato .p12 o .pfx y su contraseña.</li>
      </ul>
      <DianNotice title="Antes de continuar">Si DIAN muestra otra empresa, detente. No asocies Tendral POS ni copies datos entre tenants.</DianNotice>
      <p className={styles.links}>
        <OfficialLink linkKey="dian-requirements">Ver requisitos oficiales</OfficialLink>
        <OfficialLink linkKey="dian-guide">Ver guía DIAN</OfficialLink>
      </p>
      <label className={styles.check}>
        <input
          type="checkbox"
          checked={card.fields.portalAccessConfirmed}
          disabled={!card.canManage}
          onChange={(event) => card.changeFields({ portalAccessConfirmed: event.target.checked })}
        />
        <span>Confirmo que puedo entrar a DIAN con la empresa correcta.</span>
      </label>
      <div className={styles.actions}>
        <SaveButton card={card} primary onClick={card.savePortalAccess}>
          Guardar y ver instrucciones DIAN
        </SaveButton>
      </div>
    </section>
  );
}
