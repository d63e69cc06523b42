import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { loadCommercialBootstrap } from '../core/api/bootstrapCaches';
import type { Customer, CustomerForm } from './customerRecord';
import { updateCustomer } from './updateCustomer';

// A hosted client that records one update chain and answers it as the test says.
const hosted = vi.hoisted(() => ({
  online: true,
  answer: { data: null as unknown, error: null as { message: string; code: string } | null },
  chains: [] as { table: string; calls: [string, ...unknown[]][] }[],
  published: [] as unknown[],
  onPublish: null as null | (() => Promise<unknown>),
}));

vi.mock('../core/api/hostedClient', async () => {
  const { fakeSession } = await import('../test-support/fakeHostedClient');
  function chain(table: string) {
    const record = { table, calls: [] as [string, ...unknown[]][] };
    hosted.chains.push(record);
    const builder: Record<string, unknown> = {};
    for (const step of ['update', 'eq', 'is', 'select']) {
      builder[step] = (...args: unknown[]) => {
        record.calls.push([step, ...args]);
        return builder;
      };
    }
    builder.single = async () => hosted.answer;
    return builder;
  }
  return {
    getSupabaseClient: () => (hosted.online ? { from: chain, auth: { getSession: async () => ({ data: { session: fakeSession('user-caja') }, error: null }) } } : null),
    readHostedSession: async () => fakeSession('user-caja'),
  };
});
vi.mock('../core/config/buildSettings', () => ({ buildSettings: { legacyDataTenantId: 'tenant-legacy' } }));
vi.mock('../core/bus/dataChangeBus', () => ({
  publishDataChange: (tenantId: string, topics: string[]) => {
    hosted.published.push([tenantId, topics]);
    return hosted.onPublish?.();
  },
}));

function customer(fields: Partial<Customer> = {}): Customer {
  return {
    id: 'customer-lucia', name: 'Lucia Restrepo', documentNumber: '43123456', phone: '3001234567', email: 'lucia@example.co', address: 'Cra 43 # 10-20',
    city: 'Medellín', country: 'Colombia', outstandingBalanceCop: 25_000, purchaseCount: 4, totalPurchasesCop: 380_000, ...fields,
  };
}
const formOf = (fields: Partial<CustomerForm> = {}): CustomerForm => ({
  name: 'Lucía Restrepo', documentNumber: '43123456', phone: '3001234567', email: 'lucia@example.co', address: 'Cra 43 # 10-20', city: 'Medellín', country: 'Colombia', ...fields,
});
const readBack = (fields: Record<string, unknown> = {}) => ({
  id: 'customer-lucia', name: 'Lucía Restrepo', document_number: '43123456', phone: '3001234567', email: 'lucia@example.co', address: 'Cra 43 # 10-20', city: 'Medellín', country: 'Colombia', ...fields,
});
const legacyCustomer = customer({ id: 'legacy-7', legacyProfileId: 'legacy-7', legacyDocumentNumber: null, documentNumber: '', city: '' });

beforeEach(() => {
  hosted.online = true;
  hosted.answer = { data: readBack(), error: null };
  hosted.chains.length = 0;
  hosted.published.length = 0;
  hosted.onPublish = null;
});
afterEach(() => vi.unstubAllGlobals());

describe('updateCustomer checks', () => {
  const long = (length: number) => 'x'.repeat(length);
  const placeholder = customer({ documentNumber: 'SIN-ID-CLI-0042' });
  it.each([
    ['a one-letter name', customer(), formOf({ name: ' L ' }), 'Escribe un nombre de 2 a 140 caracteres.'],
    ['a name of 141', customer(), formOf({ name: long(141) }), 'Escribe un nombre de 2 a 140 caracteres.'],
    ['a bad name before a bad city', customer(), formOf({ name: '', city: '' }), 'Escribe un nombre de 2 a 140 caracteres.'],
    ['a one-letter city', customer(), formOf({ city: 'M' }), 'Revisa la ciudad y el país del cliente.'],
    ['a country of 101', customer(), formOf({ country: long(101) }), 'Revisa la ciudad y el país del cliente.'],
    ['an empty country of a legacy customer', legacyCustomer, formOf({ city: '', country: ' ' }), 'Revisa la ciudad y el país del cliente.'],
    ['a document of 2', customer(), formOf({ documentNumber: '12' }), 'Revisa la cédula o NIT del cliente.'],
    ['a document of 31', customer(), formOf({ documentNumber: '1'.repeat(31) }), 'Revisa la cédula o NIT del cliente.'],
    ['a bad city before a bad document', customer(), formOf({ city: '', documentNumber: '12' }), 'Revisa la ciudad y el país del cliente.'],
    ['an emptied document', customer(), formOf({ documentNumber: '  ' }), 'La cédula o NIT no puede quedar vacía.'],
    ['a placeholder given 12-34', placeholder, formOf({ documentNumber: '12-34' }), 'Escribe una cédula o NIT real de 5 a 15 dígitos.'],
    ['a legacy customer given 16 digits', legacyCustomer, formOf({ documentNumber: '1'.repeat(16) }), 'Escribe una cédula o NIT real de 5 a 15 dígitos.'],
  ])('refuses %s without a request', async (_name, subject, form, text) => {
    await expect(updateCustomer('tenant-legacy', subject, form)).rejects.toThrow(text);
    expect(hosted.chains).toEqual([]);
    expect(hosted.published).toEqual([]);
  });

  it('lets an ordinary customer keep a document with letters, which only placeholders must not', async () => {
    await expect(updateCustomer('tenant-demo', customer(), formOf({ documentNumber: '900.123-4' }))).resolves.toMatchObject({ name: 'Lucía Restrepo' });
  });

  it('says there is no connection when the build has no hosted client', async () => {
    hosted.online = false;
    await expect(updateCustomer('tenant-demo', customer(), formOf())).rejects.toThrow('No hay conexión con clientes.');
  });
});

describe('the update', () => {
  const writes = (document: string | null) => ({
    name: 'Lucía Restrepo', city: 'Medellín', country: 'Colombia', address: 'Cra 43 # 10-20', email: 'lucia@example.co', phone: '3001234567', document_number: document,
  });

  it('matches the row on the document the page shows, trims what it writes and returns the read-back', async () => {
    hosted.answer = { data: readBack({ document_number: '1017000111', phone: null }), error: null };
    const updated = await updateCustomer('tenant-demo', customer(), formOf({ name: '  Lucía Restrepo ', documentNumber: ' 1017000111 ', address: ' Cra 43 # 10-20  ' }));
    expect(hosted.chains).toEqual([
      {
        table: 'customers',
        calls: [
          ['update', writes('1017000111')],
          ['eq', 'tenant_id', 'tenant-demo'],
          ['eq', 'id', 'customer-lucia'],
          ['eq', 'document_number', '43123456'],
          ['select', 'id,name,document_number,phone,email,address,city,country'],
        ],
      },
    ]);
    expect(updated).toEqual({ ...customer(), name: 'Lucía Restrepo', documentNumber: '1017000111', phone: '' });
    expect(hosted.published).toEqual([['tenant-demo', ['commercial', 'portfolio']]]);
  });

  it('keeps a placeholder document when the field is left empty', async () => {
    hosted.answer = { data: readBack({ document_number: 'SIN-ID-CLI-0042' }), error: null };
    await updateCustomer('tenant-demo', customer({ documentNumber: 'SIN-ID-CLI-0042' }), formOf({ documentNumber: '' }));
    expect(hosted.chains[0]!.calls[0]).toEqual(['update', writes('SIN-ID-CLI-0042')]);
    expect(hosted.chains[0]!.calls[3]).toEqual(['eq', 'document_number', 'SIN-ID-CLI-0042']);
  });

  it('writes a legacy customer to the imported table by its row id, matching a missing document as null', async () => {
    hosted.answer = { data: readBack({ id: 'legacy-7', document_number: null, city: null }), error: null };
    const linked = { ...legacyCustomer, id: 'customer-linked' };
    const updated = await updateCustomer('tenant-legacy', linked, formOf({ documentNumber: '', city: '' }));
    expect(hosted.chains[0]).toEqual({
      table: 'velmora_legacy_customers',
      calls: [
        ['update', { ...writes(null), city: '' }],
        ['eq', 'tenant_id', 'tenant-legacy'],
        ['eq', 'id', 'legacy-7'],
        ['is', 'document_number', null],
        ['select', 'id,name,document_number,phone,email,address,city,country'],
      ],
    });
    expect(updated).toMatchObject({ id: 'customer-linked', documentNumber: '', legacyDocumentNumber: null, city: '' });
  });

  it('treats an imported customer of another tenant as an ordinary one', async () => {
    await expect(updateCustomer('tenant-demo', legacyCustomer, formOf({ documentNumber: '' }))).rejects.toThrow('La cédula o NIT no puede quedar vacía.');
  });

  it.each([
    [{ code: '23505', message: 'duplicate key value violates unique constraint' }, 'Ya existe un cliente con esa cédula o NIT.'],
    [{ code: 'PGRST116', message: 'JSON object requested, multiple (or no) rows returned' }, 'No se pudo actualizar: el cliente cambió o no tienes permiso. Recarga e intenta de nuevo.'],
    [{ code: '42501', message: 'permiso denegado para clientes' }, 'permiso denegado para clientes'],
    [{ code: '', message: 'Failed to fetch' }, 'No pudimos guardar el cliente.'],
  ])('shows %j as "%s" and announces nothing', async (error, text) => {
    hosted.answer = { data: null, error };
    await expect(updateCustomer('tenant-demo', customer(), formOf())).rejects.toThrow(text);
    expect(hosted.published).toEqual([]);
  });
});

describe('the commercial bootstrap after an update', () => {
  it('is asked for again at once, also by a page reloading on the announcement', async () => {
    const fetchMock = vi.fn(async () => new Response(JSON.stringify({ customers: [] })));
    vi.stubGlobal('fetch', fetchMock);
    await loadCommercialBootstrap('tenant-mend');
    await loadCommercialBootstrap('tenant-mend');
    expect(fetchMock).toHaveBeenCalledTimes(1);

    hosted.onPublish = () => loadCommercialBootstrap('tenant-mend');
    await updateCustomer('tenant-mend', customer(), formOf());
    await vi.waitFor(() => expect(fetchMock).toHaveBeenCalledTimes(2));
    await loadCommercialBootstrap('tenant-mend');
    expect(fetchMock).toHaveBeenCalledTimes(2);
  });
});
