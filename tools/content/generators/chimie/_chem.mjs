// Shared chemistry tables of the Chimie and PCT generators.
import { fmt } from '../kit/physique-chimie.mjs';

/** Molar masses (g/mol) used in the questions, stated in each question that needs them. */
export const MASS = { H: 1, C: 12, N: 14, O: 16, Br: 80, Na: 23, Mg: 24, Al: 27, S: 32, Cl: 35.5, K: 39, Ca: 40, Fe: 56, Cu: 63.5, Zn: 65 };

/** Molar mass of a composition {C: 2, H: 6, O: 1}. */
export const molar = (comp) => Object.entries(comp).reduce((s, [el, n]) => s + MASS[el] * n, 0);

/** "C = 12 ; H = 1 ; O = 16 g/mol" for the elements of a composition. */
export const massData = (comp) => `${Object.keys(comp).map((el) => `${el} = ${fmt(MASS[el], MASS[el] % 1 ? 1 : 0)}`).join(' ; ')} g/mol`;

/** HTML formula of a composition in the given key order: C<sub>2</sub>H<sub>6</sub>O. */
export const formula = (comp) => Object.entries(comp).map(([el, n]) => (n === 1 ? el : `${el}<sub>${n}</sub>`)).join('');

export const ALKANE_NAMES = ['méthane', 'éthane', 'propane', 'butane', 'pentane', 'hexane', 'heptane', 'octane', 'nonane', 'décane'];
export const PREFIX = ['méth', 'éth', 'prop', 'but', 'pent', 'hex', 'hept', 'oct', 'non', 'déc'];
