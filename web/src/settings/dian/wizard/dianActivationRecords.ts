// The server's activation record and the parts of it the card edits and sends. The protected
// values (PIN, keys, certificate) never come back: only their has-flags do.

export interface DianActivationFields {
  issuerCityCode: string;
  issuerOrganizationTypeCode: string;
  issuerTaxResponsibilities: string[];
  issuerTaxSchemeCode: string;
  portalAccessConfirmed: boolean;
  softwareId: string;
  softwareModeAssociated: boolean;
  testAuthorizationNumber: string;
  testPrefix: string;
  testRangeFrom: string;
  testRangeTo: string;
  testRequiredCreditNotes: number;
  testRequiredDebitNotes: number;
  testRequiredInvoices: number;
  testResolutionDate: string;
  testSetId: string;
  testValidFrom: string;
  testValidUntil: string;
}

export interface DianActivationConfiguration extends DianActivationFields {
  tenantId: string;
  status: string;
  nextStep: string;
  readyForAutomaticTestSet: boolean;
  issuerProfileReady: boolean;
  hasSoftwarePin: boolean;
  hasTechnicalKey: boolean;
  hasCertificate: boolean;
  hasCertificatePassword: boolean;
  certificateFileName: string;
  connectorServiceConfigured: boolean;
  requiresOneTimePortalSession: boolean;
}

/** The protected values typed or chosen in this visit; empty means "keep what the server has". */
export interface DianProtectedInputs {
  softwarePin: string;
  technicalKey: string;
  certificatePassword: string;
  certificateBase64: string;
  certificateFileName: string;
}

export interface DianPreflightResult {
  tenantId: string;
  ready: boolean;
  notice: string;
  certificate: { validUntil: string };
}

export interface DianTestSetRun {
  status: string;
  acceptedDocuments: number;
  totalDocuments: number;
  rejectedDocuments: number;
  lastError?: string;
}

export interface DianTestSetAnswer {
  run: DianTestSetRun;
  notice: string;
}

export const dianConnectorPendingStep = 'configure_connector_service';

export const defaultDianActivationFields: DianActivationFields = {
  issuerCityCode: '',
  issuerOrganizationTypeCode: '1',
  issuerTaxResponsibilities: ['R-99-PN'],
  issuerTaxSchemeCode: '01',
  portalAccessConfirmed: false,
  softwareId: '',
  softwareModeAssociated: false,
  testAuthorizationNumber: '',
  testPrefix: '',
  testRangeFrom: '',
  testRangeTo: '',
  testRequiredCreditNotes: 10,
  testRequiredDebitNotes: 10,
  testRequiredInvoices: 30,
  testResolutionDate: '',
  testSetId: '',
  testValidFrom: '',
  testValidUntil: '',
};

export const emptyDianProtectedInputs: DianProtectedInputs = {
  softwarePin: '',
  technicalKey: '',
  certificatePassword: '',
  certificateBase64: '',
  certificateFileName: '',
};

const editableKeys = Object.keys(defaultDianActivationFields) as (keyof DianActivationFields)[];

/** The editable fields of an answered record, each falling back to its default when absent. */
export function editableFieldsOf(configuration: Partial<DianActivationFields>): DianActivationFields {
  const fields = { ...defaultDianActivationFields, issuerTaxResponsibilities: [...defaultDianActivationFields.issuerTaxResponsibilities] };
  for (const key of editableKeys) {
    const value = configuration[key];
    if (value !== undefined && value !== null) Object.assign(fields, { [key]: value });
  }
  return fields;
}

/** The record shown when the read failed: nothing stored, nothing ready. */
export function blankDianConfiguration(tenantId: string): DianActivationConfiguration {
  return {
    ...editableFieldsOf({}),
    certificateFileName: '',
    connectorServiceConfigured: false,
    hasCertificate: false,
    hasCertificatePassword: false,
    hasSoftwarePin: false,
    hasTechnicalKey: false,
    issuerProfileReady: false,
    readyForAutomaticTestSet: false,
    nextStep: 'access_dian_portal',
    requiresOneTimePortalSession: true,
    status: 'not_started',
    tenantId,
  };
}

/** The PUT body: the editable fields plus only the protected values typed in this visit. */
export function dianActivationBody(fields: DianActivationFields, typed: Partial<DianProtectedInputs>): Record<string, unknown> {
  const body: Record<string, unknown> = { ...fields };
  for (const key of ['softwarePin', 'technicalKey', 'certificatePassword'] as const) {
    if (typed[key]) body[key] = typed[key];
  }
  if (typed.certificateBase64) {
    body.certificateBase64 = typed.certificateBase64;
    body.certificateFileName = typed.certificateFileName ?? '';
  }
  return body;
}
