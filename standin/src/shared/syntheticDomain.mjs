// Accounts made with a username only get an address in the synthetic domain
// (the fixture's `syntheticUsernameDomain`, the same domain the web build is
// given): such an address reaches nobody, so it cannot recover a password.

export function isSyntheticAddress(world, email) {
  const domain = String(world.fixture.syntheticUsernameDomain ?? '').toLowerCase();
  return domain !== '' && String(email ?? '').toLowerCase().endsWith(`@${domain}`);
}
