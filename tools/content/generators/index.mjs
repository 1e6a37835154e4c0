// The shipped generators, one line each. A module that is not listed here
// does not reach db.js; the content tests check that every generator file
// of the subject folders is listed once.

import * as anglaisGrammarF1ToF12 from './anglais/grammar-f1-to-f12.mjs';
import * as anglaisReadingF6ToF12 from './anglais/reading-f6-to-f12.mjs';
import * as anglaisUsageF3ToF12 from './anglais/usage-f3-to-f12.mjs';
import * as chimieF10F11 from './chimie/f10-f11.mjs';
import * as chimieF12 from './chimie/f12.mjs';
import * as chimieF8F9 from './chimie/f8-f9.mjs';
import * as ecmF1ToF4 from './ecm/f1-to-f4.mjs';
import * as ecmF5ToF12 from './ecm/f5-to-f12.mjs';
import * as geographieAfriqueF3F6ToF11 from './geographie/afrique-f3-f6-to-f11.mjs';
import * as geographieBasesF1F2F5F6F10F11 from './geographie/bases-f1-f2-f5-f6-f10-f11.mjs';
import * as geographieCalculsF1F2F5 from './geographie/calculs-f1-f2-f5.mjs';
import * as geographieCamerounF4F6F10F11 from './geographie/cameroun-f4-f6-f10-f11.mjs';
import * as geographieMondeF7ToF9 from './geographie/monde-f7-to-f9.mjs';
import * as histoireF1 from './histoire/f1.mjs';
import * as histoireF2 from './histoire/f2.mjs';
import * as histoireF3 from './histoire/f3.mjs';
import * as histoireF4 from './histoire/f4.mjs';
import * as histoireF5F12 from './histoire/f5-f12.mjs';
import * as histoireF6F10F11 from './histoire/f6-f10-f11.mjs';
import * as histoireF7ToF9 from './histoire/f7-to-f9.mjs';
import * as informatiqueAlgorithmiqueF3ToF12 from './informatique/algorithmique-f3-to-f12.mjs';
import * as informatiqueConnaissancesF3ToF12 from './informatique/connaissances-f3-to-f12.mjs';
import * as informatiqueF1F2 from './informatique/f1-f2.mjs';
import * as informatiqueLogiqueSqlF7ToF11 from './informatique/logique-sql-f7-to-f11.mjs';
import * as informatiqueNumerationF3ToF5F12 from './informatique/numeration-f3-to-f5-f12.mjs';
import * as informatiqueReseauxF6ToF11 from './informatique/reseaux-f6-to-f11.mjs';
import * as informatiqueTableurF3ToF7F12 from './informatique/tableur-f3-to-f7-f12.mjs';
import * as mathematiqueF1 from './mathematique/f1.mjs';
import * as mathematiqueF2 from './mathematique/f2.mjs';
import * as mathematiqueF3 from './mathematique/f3.mjs';
import * as mathematiqueF4 from './mathematique/f4.mjs';
import * as mathematiqueF5F7F12 from './mathematique/f5-f7-f12.mjs';
import * as mathematiqueF8F9 from './mathematique/f8-f9.mjs';
import * as pctF3F4 from './pct/f3-f4.mjs';
import * as physiqueF10F11 from './physique/f10-f11.mjs';
import * as physiqueF12 from './physique/f12.mjs';
import * as physiqueF8F9 from './physique/f8-f9.mjs';
import * as svtF1 from './svt/f1.mjs';
import * as svtF10F11 from './svt/f10-f11.mjs';
import * as svtF2 from './svt/f2.mjs';
import * as svtF3 from './svt/f3.mjs';
import * as svtF4 from './svt/f4.mjs';
import * as svtF5F12 from './svt/f5-f12.mjs';
import * as svtF6 from './svt/f6.mjs';
import * as svtF7 from './svt/f7.mjs';
import * as svtF8F9 from './svt/f8-f9.mjs';
import * as svtGenetiqueF4F5F7ToF12 from './svt/genetique-f4-f5-f7-to-f12.mjs';

const entry = (file, module) => ({ name: `generators/${file}`, module });

export const GENERATORS = [
  entry('anglais/grammar-f1-to-f12.mjs', anglaisGrammarF1ToF12),
  entry('anglais/reading-f6-to-f12.mjs', anglaisReadingF6ToF12),
  entry('anglais/usage-f3-to-f12.mjs', anglaisUsageF3ToF12),
  entry('chimie/f10-f11.mjs', chimieF10F11),
  entry('chimie/f12.mjs', chimieF12),
  entry('chimie/f8-f9.mjs', chimieF8F9),
  entry('ecm/f1-to-f4.mjs', ecmF1ToF4),
  entry('ecm/f5-to-f12.mjs', ecmF5ToF12),
  entry('geographie/afrique-f3-f6-to-f11.mjs', geographieAfriqueF3F6ToF11),
  entry('geographie/bases-f1-f2-f5-f6-f10-f11.mjs', geographieBasesF1F2F5F6F10F11),
  entry('geographie/calculs-f1-f2-f5.mjs', geographieCalculsF1F2F5),
  entry('geographie/cameroun-f4-f6-f10-f11.mjs', geographieCamerounF4F6F10F11),
  entry('geographie/monde-f7-to-f9.mjs', geographieMondeF7ToF9),
  entry('histoire/f1.mjs', histoireF1),
  entry('histoire/f2.mjs', histoireF2),
  entry('histoire/f3.mjs', histoireF3),
  entry('histoire/f4.mjs', histoireF4),
  entry('histoire/f5-f12.mjs', histoireF5F12),
  entry('histoire/f6-f10-f11.mjs', histoireF6F10F11),
  entry('histoire/f7-to-f9.mjs', histoireF7ToF9),
  entry('informatique/algorithmique-f3-to-f12.mjs', informatiqueAlgorithmiqueF3ToF12),
  entry('informatique/connaissances-f3-to-f12.mjs', informatiqueConnaissancesF3ToF12),
  entry('informatique/f1-f2.mjs', informatiqueF1F2),
  entry('informatique/logique-sql-f7-to-f11.mjs', informatiqueLogiqueSqlF7ToF11),
  entry('informatique/numeration-f3-to-f5-f12.mjs', informatiqueNumerationF3ToF5F12),
  entry('informatique/reseaux-f6-to-f11.mjs', informatiqueReseauxF6ToF11),
  entry('informatique/tableur-f3-to-f7-f12.mjs', informatiqueTableurF3ToF7F12),
  entry('mathematique/f1.mjs', mathematiqueF1),
  entry('mathematique/f2.mjs', mathematiqueF2),
  entry('mathematique/f3.mjs', mathematiqueF3),
  entry('mathematique/f4.mjs', mathematiqueF4),
  entry('mathematique/f5-f7-f12.mjs', mathematiqueF5F7F12),
  entry('mathematique/f8-f9.mjs', mathematiqueF8F9),
  entry('pct/f3-f4.mjs', pctF3F4),
  entry('physique/f10-f11.mjs', physiqueF10F11),
  entry('physique/f12.mjs', physiqueF12),
  entry('physique/f8-f9.mjs', physiqueF8F9),
  entry('svt/f1.mjs', svtF1),
  entry('svt/f10-f11.mjs', svtF10F11),
  entry('svt/f2.mjs', svtF2),
  entry('svt/f3.mjs', svtF3),
  entry('svt/f4.mjs', svtF4),
  entry('svt/f5-f12.mjs', svtF5F12),
  entry('svt/f6.mjs', svtF6),
  entry('svt/f7.mjs', svtF7),
  entry('svt/f8-f9.mjs', svtF8F9),
  entry('svt/genetique-f4-f5-f7-to-f12.mjs', svtGenetiqueF4F5F7ToF12),
];
