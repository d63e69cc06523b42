// How a business gets its signing certificate when it has none yet.
import styles from '../DianWizard.module.css';

export function CertificateGuide() {
  return (
    <>
      <ol className={styles.guide}>
        <li>Pregunta al contador o a tu sistema actual si la empresa ya tiene uno que puedas usar en Tendral.</li>
        <li>
          Si no tiene, solicita a una entidad certificadora un certificado de firma digital para facturación electrónica. Antes de pagar, confirma que
          entregue un archivo .p12 o .pfx con llave privada, compatible con software externo.
        </li>
        <li>
          Ten a mano el RUT, el documento del representante legal y, para sociedades, el certificado de Cámara de Comercio. La entidad confirmará los
          documentos, el precio y la vigencia.
        </li>
        <li>
          El titular debe completar la validación de identidad que solicite la entidad. Después carga el archivo aquí; no lo envíes con su contraseña por
          chat.
        </li>
      </ol>
      <p>
        Mensaje para solicitarlo: “Necesito el certificado de firma digital de mi empresa para facturar desde Tendral. ¿Entregan .p12 o .pfx con llave
        privada para usar en software externo? ¿Cuánto cuesta y cuánto dura?”
      </p>
    </>
  );
}
