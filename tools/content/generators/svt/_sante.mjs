// Reviewed table of common infectious diseases, shared by the SVT modules
// of Première A and Terminale A (not a generator itself).
export const MALADIES = [
  { m: 'le paludisme', type: 'un parasite', agent: 'le plasmodium', t: 'par la piqûre de l\'anophèle femelle', p: 'la moustiquaire imprégnée d\'insecticide' },
  { m: 'la tuberculose', type: 'une bactérie', agent: 'le bacille de Koch', t: 'par l\'air, en respirant les gouttelettes émises par un malade qui tousse', g: 'air' },
  { m: 'le choléra', type: 'une bactérie', agent: 'le vibrion cholérique', t: 'par l\'eau ou des aliments souillés par des selles', g: 'eau', p: 'l\'eau potable et le lavage des mains' },
  { m: 'la fièvre typhoïde', type: 'une bactérie', agent: 'une salmonelle', t: 'par l\'eau ou des aliments souillés par des selles', g: 'eau', p: 'l\'eau potable et le lavage des mains' },
  { m: 'la rougeole', type: 'un virus', agent: 'le virus de la rougeole', t: 'par l\'air, au contact d\'un malade', g: 'air', p: 'la vaccination' },
  { m: 'l\'hépatite B', type: 'un virus', agent: 'le virus de l\'hépatite B', t: 'par le sang, les rapports sexuels et de la mère à l\'enfant', g: 'sang', p: 'la vaccination' },
  { m: 'le tétanos', type: 'une bactérie', agent: 'le bacille tétanique', t: 'par une plaie souillée de terre', p: 'la vaccination' },
  { m: 'le SIDA', type: 'un virus', agent: 'le VIH', t: 'par les rapports sexuels non protégés, le sang et de la mère à l\'enfant', g: 'sang', p: 'le préservatif et la fidélité' },
  { m: 'la fièvre jaune', type: 'un virus', agent: 'le virus amaril', t: 'par la piqûre d\'un moustique du genre Aedes', p: 'la vaccination' },
  { m: 'la maladie du sommeil', type: 'un parasite', agent: 'le trypanosome', t: 'par la piqûre de la mouche tsé-tsé', p: 'la lutte contre les mouches tsé-tsé' },
];
export { deArticle as du } from '../kit/french.mjs';

/** Other transmission texts of the same kind (never offered as wrong choices). */
export const sameWay = (r) => MALADIES.filter((x) => r.g && x.g === r.g).map((x) => x.t);
const fem = (m) => /^(la |l'hépatite)/.test(m);
export const au = (s) => (/^le /.test(s) ? s.replace(/^le /, 'au ') : /^les /.test(s) ? s.replace(/^les /, 'aux ') : `à ${s}`);
/** "Le paludisme est dû au plasmodium." */
export const cause = (r) => `${r.m.charAt(0).toUpperCase() + r.m.slice(1)} est ${fem(r.m) ? 'due' : 'dû'} ${au(r.agent)}.`;
export const pronoun = (m) => (fem(m) ? 'elle' : 'il');
