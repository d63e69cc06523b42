import { endpointListMarkdown } from '../src/endpointList.mjs';

// Prints the README's endpoint list, made from the services' tables:
//   node standin/scripts/endpoints.mjs
console.log(endpointListMarkdown());
