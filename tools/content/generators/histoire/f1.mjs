// Histoire, Sixième (f1): le temps en histoire et les sources, la préhistoire,
// l'Égypte ancienne, l'Afrique ancienne (Nubie, Koush, Axoum, Carthage).
// Fact tables feed the templates of _engine.mjs; the time questions
// (siècles, millénaires, durées, chiffres romains) are computed and checked.

import { SUBJECT, buildAll } from './_engine.mjs';

export const subject = SUBJECT;

// ---------------------------------------------------------------------------
// Computed: the time of history
// ---------------------------------------------------------------------------
const ROMAN = [[1000, 'M'], [900, 'CM'], [500, 'D'], [400, 'CD'], [100, 'C'], [90, 'XC'], [50, 'L'], [40, 'XL'], [10, 'X'], [9, 'IX'], [5, 'V'], [4, 'IV'], [1, 'I']];
function roman(n) {
  let s = '';
  for (const [v, r] of ROMAN) while (n >= v) { s += r; n -= v; }
  return s;
}
const ordinal = (n) => (n === 1 ? `${roman(n)}er` : `${roman(n)}e`);
const centuryOf = (y) => Math.floor((Math.abs(y) - 1) / 100) + 1;
const yearText = (y) => (y < 0 ? `${-y} av. J.-C.` : String(y));

function timeTopic() {
  const qs = [];
  // years never multiples of 100, so no learner debate about century limits
  const adYears = [1492, 1884, 1960, 1972, 1235, 1324, 1591, 1789, 1914, 622, 476, 1822, 1057, 1648, 2024, 1510, 1919, 1346, 1755, 1099];
  for (const y of adYears) {
    const c = centuryOf(y);
    const wrong = [c - 1, c + 1, c + 2];
    qs.push({
      question: `En quel siècle se situe l'année ${y} ?`,
      answers: [`Au ${ordinal(c)} siècle`, ...wrong.map((w) => `Au ${ordinal(w)} siècle`)],
      explanation: `Le ${ordinal(c)} siècle va de ${(c - 1) * 100 + 1} à ${c * 100} : on ajoute 1 au nombre de centaines de ${y}.`,
      check: { kind: 'century', year: y },
    });
  }
  for (const y of [-1550, -2560, -1250, -814, -332, -146, -30, -218, -490, -753]) {
    const c = centuryOf(y);
    qs.push({
      question: `En quel siècle se situe l'année ${yearText(y)} ?`,
      answers: [`Au ${ordinal(c)} siècle av. J.-C.`, `Au ${ordinal(c)} siècle apr. J.-C.`, `Au ${ordinal(c + 1)} siècle av. J.-C.`, `Au ${ordinal(c > 1 ? c - 1 : c + 2)} siècle av. J.-C.`],
      explanation: `Avant J.-C., le ${ordinal(c)} siècle va de ${c * 100} à ${(c - 1) * 100 + 1} av. J.-C. : les années se comptent à rebours.`,
      check: { kind: 'century', year: y },
    });
  }
  const pairs = [[1884, 1960], [1960, 1972], [1492, 1884], [1914, 1918], [1939, 1945], [1961, 2024], [1235, 1324], [1789, 1848], [1916, 1960], [622, 1492]];
  for (const [a, b] of pairs) {
    const d = b - a;
    qs.push({
      question: `Combien d'années se sont écoulées entre ${a} et ${b} ?`,
      answers: [String(d), String(d + 1), String(d - 1 > 0 ? d - 1 : d + 2), String(d + 10)],
      explanation: `On fait la soustraction : ${b} − ${a} = ${d} ans.`,
      check: { kind: 'span', from: a, to: b },
    });
  }
  for (const n of [4, 9, 14, 19, 20, 21, 12, 16, 40, 15]) {
    const r = roman(n);
    qs.push({
      question: `Comment écrit-on le nombre ${n} en chiffres romains ?`,
      answers: [r, roman(n + 1), roman(n - 1), n === 4 ? 'VI' : n === 9 ? 'XI' : n === 40 ? 'LX' : roman(n + 10)],
      explanation: `I = 1, V = 5, X = 10, L = 50 ; un chiffre placé avant un chiffre plus grand se retranche : ${n} s'écrit ${r}.`,
      check: { kind: 'roman', n },
    });
  }
  for (const y of [1492, 1960, 476, 2024, 1099]) {
    const m = Math.floor((y - 1) / 1000) + 1;
    qs.push({
      question: `Dans quel millénaire se situe l'année ${y} ?`,
      answers: [`Le ${ordinal(m)} millénaire`, `Le ${ordinal(m + 1)} millénaire`, `Le ${ordinal(m === 1 ? 3 : m - 1)} millénaire`],
      explanation: `Le ${ordinal(m)} millénaire va de ${(m - 1) * 1000 + 1} à ${m * 1000}.`,
      check: { kind: 'millennium', year: y },
    });
  }
  return qs;
}

// Independent recomputation of the keys of the computed questions.
const ROMAN_DIGITS = { I: 1, V: 5, X: 10, L: 50, C: 100, D: 500, M: 1000 };
function romanByTable(n) {
  const units = ['', 'I', 'II', 'III', 'IV', 'V', 'VI', 'VII', 'VIII', 'IX'];
  const tens = ['', 'X', 'XX', 'XXX', 'XL', 'L', 'LX', 'LXX', 'LXXX', 'XC'];
  const hundreds = ['', 'C', 'CC', 'CCC', 'CD', 'D', 'DC', 'DCC', 'DCCC', 'CM'];
  const s = 'M'.repeat(Math.floor(n / 1000)) + hundreds[Math.floor(n / 100) % 10] + tens[Math.floor(n / 10) % 10] + units[n % 10];
  // read back as a guard
  let v = 0;
  for (let i = 0; i < s.length; i++) {
    const a = ROMAN_DIGITS[s[i]];
    const b = ROMAN_DIGITS[s[i + 1]] ?? 0;
    v += a < b ? -a : a;
  }
  if (v !== n) throw new Error(`roman ${n}`);
  return s;
}
export function solve(check) {
  if (check.kind === 'roman') return romanByTable(check.n);
  if (check.kind === 'span') return String(check.to - check.from);
  const abs = Math.abs(check.year);
  if (check.kind === 'century') {
    const digits = String(abs).padStart(4, '0');
    const hundreds = Number(digits.slice(0, digits.length - 2));
    const rest = Number(digits.slice(-2));
    const c = rest === 0 ? hundreds : hundreds + 1;
    return `Au ${romanByTable(c)}${c === 1 ? 'er' : 'e'} siècle${check.year < 0 ? ' av. J.-C.' : ''}`;
  }
  if (check.kind === 'millennium') {
    const m = Math.ceil(abs / 1000);
    return `Le ${romanByTable(m)}${m === 1 ? 'er' : 'e'} millénaire`;
  }
  throw new Error(`unknown check ${check.kind}`);
}

// ---------------------------------------------------------------------------
// Fact tables
// ---------------------------------------------------------------------------
const TOPICS = [
  {
    cls: 'f1', id: 1001, file: 'le-temps-en-histoire', topic: 'Notions: Le temps en histoire',
    facts: [
      ['Combien d\'années compte un siècle ?', '100 ans', ['10 ans', '1 000 ans', '50 ans'], 'Un siècle dure cent ans ; une décennie dix ans ; un millénaire mille ans.'],
      ['Combien d\'années compte un millénaire ?', '1 000 ans', ['100 ans', '10 ans', '10 000 ans'], 'Un millénaire dure mille ans, soit dix siècles.'],
      ['Comment appelle-t-on une période de dix ans ?', 'Une décennie', ['Un siècle', 'Un millénaire', 'Une ère'], 'Une décennie dure dix ans.'],
      ['Quel événement sert de point de départ au calendrier chrétien, utilisé au Cameroun ?', 'La naissance de Jésus-Christ', ['La mort de Mahomet', 'La fondation de Rome', 'L\'invention de l\'écriture'], 'Les années sont comptées avant ou après la naissance de Jésus-Christ (av. J.-C. et apr. J.-C.).'],
      ['Que signifie l\'abréviation « av. J.-C. » ?', 'Avant Jésus-Christ', ['Après Jésus-Christ', 'Avant le calendrier', 'Au village de Jésus-Christ'], 'Les années av. J.-C. se comptent à rebours à partir de la naissance de Jésus-Christ.'],
      ['Quel événement marque le début du calendrier musulman ?', 'L\'hégire, en 622', ['La naissance de Jésus-Christ', 'La chute de Rome, en 476', 'La prise de Constantinople, en 1453'], 'L\'hégire est le départ de Mahomet de La Mecque pour Médine.'],
      ['Quelle est la bonne suite des grandes périodes de l\'histoire ?', 'Préhistoire, Antiquité, Moyen Âge, Temps modernes, Époque contemporaine', ['Antiquité, Préhistoire, Moyen Âge, Époque contemporaine, Temps modernes', 'Préhistoire, Moyen Âge, Antiquité, Temps modernes, Époque contemporaine', 'Moyen Âge, Préhistoire, Antiquité, Temps modernes, Époque contemporaine'], 'Chaque période commence par un grand changement : l\'écriture ouvre l\'Antiquité.'],
      ['Quel événement marque traditionnellement la fin de l\'Antiquité ?', 'La chute de l\'Empire romain d\'Occident en 476', ['L\'invention de l\'écriture', 'La prise de la Bastille en 1789', 'L\'arrivée de Christophe Colomb en Amérique en 1492'], 'Les historiens européens font commencer le Moyen Âge en 476.'],
      ['Quel événement marque traditionnellement le début de l\'Époque contemporaine ?', 'La Révolution française de 1789', ['La chute de Rome en 476', 'L\'invention de l\'écriture', 'La conférence de Berlin en 1884'], 'L\'Époque contemporaine va de 1789 à nos jours.'],
      ['Quel événement marque la fin de la préhistoire et le début de l\'histoire ?', 'L\'invention de l\'écriture, vers 3300 av. J.-C.', ['La maîtrise du feu', 'L\'invention de l\'agriculture', 'La chute de Rome en 476'], 'L\'écriture est apparue en Mésopotamie et en Égypte vers 3300 av. J.-C.'],
      ['Comment appelle-t-on la ligne graduée sur laquelle on place les événements dans l\'ordre où ils se sont produits ?', 'Une frise chronologique', ['Une carte', 'Un arbre généalogique', 'Un tableau de statistiques'], 'Sur une frise, une même longueur représente toujours la même durée.'],
      ['Avant J.-C., laquelle de ces années est la plus ancienne ?', '500 av. J.-C.', ['300 av. J.-C.', '100 av. J.-C.', '50 av. J.-C.'], 'Avant J.-C., plus le nombre est grand, plus l\'année est ancienne.'],
      ['Quelle grande période de l\'histoire s\'étend d\'environ 476 à la fin du XVe siècle ?', 'Le Moyen Âge', ['L\'Antiquité', 'Les Temps modernes', 'L\'Époque contemporaine'], 'Le Moyen Âge dure environ mille ans, de la chute de Rome aux grandes découvertes.'],
      ['Sur une frise chronologique bien construite, que représentent deux intervalles de même longueur ?', 'La même durée', ['Le même événement', 'Le même pays', 'Le même nombre de personnages'], 'On choisit une échelle, par exemple 1 cm pour 100 ans, et on la garde sur toute la frise.'],
      ['Quelle année vient juste avant l\'an 1 apr. J.-C. ?', 'L\'an 1 av. J.-C.', ['L\'an 0', 'L\'an 100 av. J.-C.', 'L\'an 2 apr. J.-C.'], 'Le calendrier chrétien n\'a pas d\'année zéro.'],
    ],
  },
  {
    cls: 'f1', id: 1002, file: 'les-sources-de-l-histoire', topic: 'Notions: Les sources de l\'histoire',
    terms: [
      ['source écrite', 'un document écrit (texte, lettre, registre, inscription) qui renseigne sur le passé'],
      ['source orale', 'un témoignage transmis par la parole : récit, chant, conte, proverbe'],
      ['source archéologique', 'un objet, un outil ou une ruine laissé par les hommes du passé et retrouvé dans le sol'],
      ['source iconographique', 'une image du passé : peinture, dessin, gravure ou photographie'],
      ['archéologue', 'le savant qui fouille le sol pour retrouver les traces matérielles du passé'],
      ['historien', 'la personne qui étudie le passé des hommes à partir des sources'],
      ['archives', 'l\'ensemble des documents anciens conservés par un État, une administration ou une famille'],
      ['musée', 'le lieu où l\'on conserve et expose des objets du passé'],
      ['chronologie', 'l\'ordre de succession des événements dans le temps'],
      ['anachronisme', 'l\'erreur qui consiste à placer un fait ou un objet à une époque où il n\'existait pas'],
      ['fouille', 'le creusement méthodique du sol par les archéologues pour retrouver des vestiges'],
    ],
    facts: [
      ['Lequel de ces documents est une source orale ?', 'Un récit raconté par un ancien du village', ['Une lettre ancienne', 'Une poterie retrouvée dans le sol', 'Une photographie de 1950'], 'Une source orale est transmise par la parole.'],
      ['Lequel de ces éléments est une source archéologique ?', 'Une hache de pierre retrouvée lors d\'une fouille', ['Un conte chanté par un griot', 'Un registre de l\'administration coloniale', 'Un journal de 1960'], 'Les sources archéologiques sont des traces matérielles retrouvées dans le sol.'],
      ['Lequel de ces documents est une source écrite ?', 'Un traité signé entre deux chefs', ['Un proverbe', 'Un masque ancien', 'Les ruines d\'un palais'], 'Un traité est un texte écrit.'],
      ['Quelle est la principale faiblesse de la tradition orale ?', 'Elle peut se déformer en passant d\'une génération à l\'autre', ['Elle est écrite en langue étrangère', 'Elle ne parle jamais du passé', 'Elle n\'existe pas en Afrique'], 'Pour cette raison, l\'historien la compare avec d\'autres sources.'],
      ['Pourquoi l\'historien compare-t-il plusieurs sources ?', 'Pour vérifier si les informations sont exactes', ['Pour avoir plus de pages à lire', 'Parce qu\'une seule source est interdite', 'Pour choisir la plus ancienne et oublier les autres'], 'C\'est la critique des sources : on vérifie l\'auteur, la date et la fiabilité de chaque document.'],
      ['Quelle méthode permet de dater des os, du bois ou du charbon anciens ?', 'La datation au carbone 14', ['La lecture des hiéroglyphes', 'La tradition orale', 'La frise chronologique'], 'Le carbone 14 contenu dans les restes d\'êtres vivants diminue régulièrement avec le temps.'],
      ['Pourquoi la tradition orale est-elle une source importante pour l\'histoire de l\'Afrique ?', 'Parce que beaucoup de sociétés africaines transmettaient leur histoire par la parole', ['Parce que l\'écriture était interdite en Afrique', 'Parce qu\'elle ne se trompe jamais', 'Parce qu\'elle a été inventée par les Européens'], 'Griots, conteurs et anciens conservent l\'histoire des peuples et des lignages.'],
    ],
  },
  {
    cls: 'f1', id: 1003, file: 'les-grandes-etapes-de-la-prehistoire', topic: 'Préhistoire: Les grandes étapes de la préhistoire',
    terms: [
      ['Paléolithique', 'l\'âge de la pierre taillée, la plus longue période de la préhistoire'],
      ['biface', 'l\'outil de pierre taillé sur les deux faces'],
      ['fossile', 'le reste ou l\'empreinte d\'un être vivant conservé dans la roche'],
      ['sédentaire', 'une personne ou un groupe qui vit toujours au même endroit'],
      ['chasseur-cueilleur', 'l\'homme qui vit de la chasse et de la récolte des plantes sauvages'],
      ['domestication', 'le fait d\'apprivoiser et d\'élever des animaux ou de cultiver des plantes autrefois sauvages'],
      ['art rupestre', 'les peintures et gravures réalisées sur les parois des rochers et des grottes'],
      ['âge des métaux', 'la période qui suit le Néolithique et où l\'on travaille le cuivre, le bronze puis le fer'],
      ['bipédie', 'le fait de se tenir debout et de marcher sur deux pieds'],
      ['poterie', 'la fabrication de récipients en argile cuite'],
      ['préhistorien', 'le savant qui étudie la vie des hommes de la préhistoire'],
    ],
    facts: [
      ['Quelle espèce humaine regroupe tous les hommes actuels ?', 'Homo sapiens', ['Homo habilis', 'Homo erectus', 'L\'australopithèque'], 'Homo sapiens est apparu en Afrique il y a environ 300 000 ans.'],
      ['Quel ancêtre de l\'Homme est le premier à être sorti d\'Afrique pour gagner l\'Asie et l\'Europe ?', 'Homo erectus', ['Homo habilis', 'L\'australopithèque', 'Toumaï'], 'Homo erectus, « l\'homme debout », a voyagé jusqu\'en Asie, où l\'on a retrouvé ses fossiles à Java et en Chine.'],
      ['Quel est le premier animal domestiqué par l\'homme ?', 'Le chien', ['Le cheval', 'Le chameau', 'La poule'], 'Le chien, descendant du loup, a été domestiqué avant même l\'invention de l\'agriculture.'],
      ['Quelle invention du Néolithique a permis de conserver les récoltes et de cuire les aliments ?', 'La poterie', ['La roue à rayons', 'L\'écriture', 'La monnaie'], 'Les récipients en argile cuite servaient à stocker les grains et à cuire.'],
      ['Quel métal a permis de fabriquer des outils et des armes plus solides que le bronze ?', 'Le fer', ['L\'or', 'Le cuivre', 'L\'argent'], 'Le fer est plus dur et plus répandu que le cuivre ; en Afrique, on le travaille depuis le Ier millénaire av. J.-C.'],
      ['Quel alliage, fait de cuivre et d\'étain, a donné son nom à un âge des métaux ?', 'Le bronze', ['Le fer', 'L\'acier', 'Le laiton'], 'Le bronze est plus dur que le cuivre seul.'],
      ['Quel changement le Néolithique a-t-il apporté dans l\'habitat ?', 'L\'apparition des premiers villages', ['L\'apparition des gratte-ciel', 'L\'abandon de toute maison', 'La vie uniquement dans les arbres'], 'Les agriculteurs devaient rester près de leurs champs : ils sont devenus sédentaires.'],
      ['Dans quelle région du monde l\'agriculture est-elle apparue en premier, vers 10 000 ans avant notre ère ?', 'Au Proche-Orient', ['En Amérique du Nord', 'En Australie', 'En Europe du Nord'], 'On appelle cette région le « Croissant fertile ».'],
      ['Quelle découverte a permis aux hommes de la préhistoire de cuire leurs aliments et de se protéger des animaux ?', 'La maîtrise du feu', ['L\'agriculture', 'La métallurgie du fer', 'L\'écriture'], 'La maîtrise du feu remonte à plusieurs centaines de milliers d\'années.'],
      ['Dans quel ordre se succèdent les périodes de la préhistoire ?', 'Paléolithique, Néolithique, âge des métaux', ['Néolithique, Paléolithique, âge des métaux', 'Âge des métaux, Néolithique, Paléolithique', 'Paléolithique, âge des métaux, Néolithique'], 'La pierre taillée précède la pierre polie, puis vient le travail des métaux.'],
    ],
  },
  {
    cls: 'f1', id: 1004, file: 'la-prehistoire-en-afrique-et-au-cameroun', topic: 'Préhistoire: L\'Afrique, berceau de l\'humanité',
    facts: [
      ['Dans quel pays Toumaï, l\'un des plus anciens hominidés connus, a-t-il été découvert en 2001 ?', 'Le Tchad', ['L\'Éthiopie', 'Le Kenya', 'Le Cameroun'], 'Toumaï a été découvert dans le désert du Djourab ; il est âgé d\'environ 7 millions d\'années.'],
      ['Dans quel pays Lucy a-t-elle été découverte ?', 'L\'Éthiopie', ['Le Tchad', 'La Tanzanie', 'L\'Afrique du Sud'], 'Lucy, une australopithèque, a été découverte en 1974 dans la région de l\'Afar.'],
      ['Dans quel pays se trouvent les gorges d\'Olduvai, célèbres pour leurs fossiles et leurs outils très anciens ?', 'La Tanzanie', ['Le Cameroun', 'Le Maroc', 'Le Sénégal'], 'La famille Leakey y a fait de nombreuses découvertes.'],
      ['Quelle famille de savants a fait de nombreuses découvertes préhistoriques en Afrique de l\'Est ?', 'La famille Leakey', ['La famille Champollion', 'La famille Bonaparte', 'La famille Keïta'], 'Louis et Mary Leakey, puis leur fils Richard, ont fouillé en Tanzanie et au Kenya.'],
      ['Quel abri sous roche du Nord-Ouest du Cameroun a livré des squelettes et des outils préhistoriques ?', 'Shum Laka', ['Olduvai', 'Lascaux', 'Tassili n\'Ajjer'], 'Shum Laka se trouve près de Bamenda ; on y a retrouvé des restes humains vieux de plusieurs milliers d\'années.'],
      ['Pourquoi dit-on que l\'Afrique est le berceau de l\'humanité ?', 'Parce que les plus anciens fossiles d\'ancêtres de l\'Homme y ont été trouvés', ['Parce que l\'Afrique est le plus grand continent', 'Parce que l\'écriture y est apparue en premier partout', 'Parce que les premiers hommes y ont construit des villes'], 'Toumaï, Lucy et les premiers Homo ont été découverts en Afrique.'],
      ['Quelle culture ancienne du Nigeria actuel est célèbre pour ses statuettes en terre cuite et son travail du fer ?', 'La culture Nok', ['La culture sao', 'La civilisation égyptienne', 'La culture de Carthage'], 'Les terres cuites de Nok ont plus de 2 000 ans.'],
      ['Quel peuple ancien des rives du lac Tchad est connu pour ses objets en terre cuite et en bronze ?', 'Les Sao', ['Les Nok', 'Les Égyptiens', 'Les Phéniciens'], 'On retrouve des vestiges sao dans l\'Extrême-Nord du Cameroun et au Tchad.'],
      ['Comment appelle-t-on la longue migration des peuples de langue bantoue partie de la région de la frontière entre le Cameroun et le Nigeria ?', 'L\'expansion bantoue', ['La traite atlantique', 'Le commerce transsaharien', 'L\'hégire'], 'Les peuples bantous se sont répandus en plusieurs millénaires dans toute l\'Afrique centrale, orientale et australe.'],
      ['Dans quel massif du Sahara algérien trouve-t-on de très nombreuses peintures rupestres ?', 'Le Tassili n\'Ajjer', ['Le mont Cameroun', 'Le Kilimandjaro', 'Les monts Mandara'], 'Ces peintures représentent des troupeaux, des chasseurs et des animaux de savane.'],
      ['Que nous apprennent les peintures rupestres du Sahara montrant des girafes, des hippopotames et des bœufs ?', 'Que le Sahara était autrefois plus humide et verdoyant', ['Que le Sahara a toujours été un désert', 'Que les hommes vivaient dans la mer', 'Que les girafes vivaient dans la neige'], 'Le Sahara s\'est asséché progressivement à partir d\'il y a environ 6 000 ans.'],
      ['Comment appelle-t-on les peuples de la forêt du Cameroun, comme les Baka, qui vivaient surtout de chasse et de cueillette ?', 'Les Pygmées', ['Les Peuls', 'Les Sao', 'Les Arabes Choa'], 'Ils sont considérés comme les plus anciens habitants de la forêt d\'Afrique centrale.'],
      ['Quelle australopithèque, surnommée d\'après une chanson des Beatles, a été découverte en 1974 ?', 'Lucy', ['Toumaï', 'Homo habilis', 'Homo sapiens'], 'Son squelette, complet à environ 40 %, a environ 3,2 millions d\'années.'],
      ['Dans quel pays se trouve la grotte de Lascaux, célèbre pour ses peintures préhistoriques ?', 'La France', ['Le Cameroun', 'L\'Égypte', 'Le Tchad'], 'Ses peintures d\'animaux ont environ 17 000 ans.'],
      ['Quel est l\'âge approximatif de Toumaï ?', 'Environ 7 millions d\'années', ['Environ 7 000 ans', 'Environ 700 ans', 'Environ 70 millions d\'années'], 'Il est l\'un des plus anciens représentants connus de la lignée humaine.'],
      ['Quelle activité nouvelle du Néolithique a permis aux hommes de produire leur propre nourriture ?', 'L\'agriculture', ['La chasse', 'La cueillette', 'La pêche'], 'Avant le Néolithique, les hommes prélevaient leur nourriture dans la nature sans la produire.'],
      ['Dans quel matériau les hommes du Paléolithique fabriquaient-ils surtout leurs outils ?', 'La pierre', ['Le fer', 'Le bronze', 'Le plastique'], 'Paléolithique signifie « âge de la pierre ancienne » : la pierre était taillée.'],
      ['Qu\'est-ce qu\'un australopithèque ?', 'Un hominidé d\'Afrique qui marchait déjà sur deux pieds', ['Un homme moderne', 'Un dinosaure', 'Un singe d\'Amérique'], 'Les australopithèques ont vécu en Afrique il y a environ 4 à 2 millions d\'années.'],
      ['Quel ancêtre de l\'Homme fabriquait les premiers outils en pierre taillée, il y a environ 2,5 millions d\'années ?', 'Homo habilis', ['Homo sapiens', 'L\'homme de Cro-Magnon', 'L\'homme de Néandertal'], 'Ses outils sont des galets grossièrement taillés.'],
    ],
  },
  {
    cls: 'f1', id: 1005, file: 'pharaons-dieux-et-societe-en-egypte', topic: 'Antiquité: Pharaons, dieux et société en Égypte',
    people: [
      ['Narmer', 'le roi qui a unifié la Haute et la Basse-Égypte vers 3100 av. J.-C.', 'La tradition l\'identifie souvent à Ménès.'],
      ['Imhotep', 'l\'architecte de la pyramide à degrés de Djéser, à Saqqarah'],
      ['Ramsès II', 'le pharaon qui a combattu les Hittites à Qadesh et fait creuser les temples d\'Abou Simbel'],
      ['Toutânkhamon', 'le jeune pharaon dont le tombeau presque intact a été découvert en 1922'],
      ['Akhenaton', 'le pharaon qui a imposé le culte du seul dieu Aton'],
      ['Hatchepsout', 'la femme pharaon qui a fait construire le temple de Deir el-Bahari'],
      ['Cléopâtre VII', 'la dernière reine de l\'Égypte indépendante, morte en 30 av. J.-C.'],
      ['Howard Carter', 'l\'archéologue britannique qui a découvert le tombeau de Toutânkhamon'],
    ],
    terms: [
      ['Râ', 'le dieu du soleil, très vénéré par les Égyptiens'],
      ['Osiris', 'le dieu des morts, qui juge les âmes dans l\'au-delà'],
      ['Anubis', 'le dieu à tête de chacal, protecteur des momies et des tombes'],
      ['Horus', 'le dieu à tête de faucon, protecteur du pharaon'],
      ['Isis', 'la déesse épouse d\'Osiris et mère d\'Horus'],
      ['Amon', 'le grand dieu de Thèbes, associé à Râ sous le nom d\'Amon-Râ'],
      ['scribe', 'le fonctionnaire qui sait lire, écrire et compter, au service du pharaon'],
      ['vizir', 'le plus haut fonctionnaire, qui gouverne au nom du pharaon'],
      ['sarcophage', 'le cercueil de pierre dans lequel on plaçait la momie'],
      ['polythéisme', 'la croyance en plusieurs dieux'],
      ['chadouf', 'l\'appareil à balancier utilisé pour puiser l\'eau du Nil et irriguer les champs'],
      ['delta', 'l\'embouchure d\'un fleuve divisée en plusieurs bras, en forme de triangle'],
      ['obélisque', 'la haute colonne de pierre à quatre faces terminée en pointe'],
      ['sphinx', 'la statue à corps de lion et à tête humaine'],
    ],
    facts: [
      ['Quelle était la capitale de l\'Égypte sous l\'Ancien Empire ?', 'Memphis', ['Alexandrie', 'Carthage', 'Méroé'], 'Memphis se trouvait près de la pointe du delta ; Thèbes devint ensuite la grande capitale religieuse du Nouvel Empire.'],
      ['Dans quelle vallée, près de Thèbes, ont été creusés les tombeaux des pharaons du Nouvel Empire ?', 'La Vallée des Rois', ['La vallée du Rift', 'La vallée de la Bénoué', 'La vallée du Niger'], 'Le tombeau de Toutânkhamon s\'y trouvait.'],
      ['Qui formait la majorité de la population de l\'Égypte ancienne ?', 'Les paysans', ['Les scribes', 'Les prêtres', 'Les soldats'], 'Les paysans cultivaient les terres du pharaon et des temples et payaient l\'impôt en nature.'],
      ['Qui se trouvait au sommet de la société égyptienne ?', 'Le pharaon', ['Le vizir', 'Le scribe', 'Le grand prêtre'], 'Le pharaon était considéré comme un dieu vivant.'],
      ['Quel conquérant macédonien a pris l\'Égypte en 332 av. J.-C. et fondé Alexandrie ?', 'Alexandre le Grand', ['Jules César', 'Hannibal', 'Ramsès II'], 'Après sa mort, l\'Égypte fut gouvernée par la dynastie grecque des Ptolémées, dont Cléopâtre VII fut la dernière reine.'],
      ['Quel empire a fait de l\'Égypte une de ses provinces en 30 av. J.-C. ?', 'L\'Empire romain', ['L\'Empire perse', 'L\'empire du Mali', 'L\'Empire ottoman'], 'Octave a pris l\'Égypte après la mort de Cléopâtre VII.'],
      ['Combien de jours comptait le calendrier solaire égyptien ?', '365 jours', ['360 jours', '354 jours', '400 jours'], 'Douze mois de 30 jours, plus 5 jours ajoutés en fin d\'année.'],
      ['Comment appelle-t-on les trois grandes périodes de l\'histoire de l\'Égypte pharaonique ?', 'L\'Ancien, le Moyen et le Nouvel Empire', ['Le Paléolithique, le Néolithique et l\'âge des métaux', 'Le Haut, le Bas et le Moyen Âge', 'Le Premier, le Deuxième et le Troisième Reich'], 'Entre ces empires se placent des périodes de troubles appelées périodes intermédiaires.'],
      ['Pourquoi les pyramides ont-elles été construites ?', 'Pour servir de tombeaux aux pharaons', ['Pour stocker les récoltes de blé', 'Pour observer les étoiles uniquement', 'Pour loger les paysans'], 'Les pyramides de Gizeh abritaient les tombes de Khéops, Khéphren et Mykérinos.'],
      ['Sur quel plateau se trouvent les pyramides de Khéops, Khéphren et Mykérinos ?', 'Gizeh', ['Saqqarah', 'Abou Simbel', 'Karnak'], 'Le grand Sphinx se trouve aussi à Gizeh.'],
      ['Quelles cultures les paysans égyptiens pratiquaient-ils surtout ?', 'Le blé, l\'orge et le lin', ['Le cacao, le café et l\'hévéa', 'Le maïs et la pomme de terre', 'Le riz et le thé'], 'Le maïs, le cacao et la pomme de terre viennent d\'Amérique et étaient inconnus en Égypte ancienne.'],
      ['Que faisait-on pendant la momification ?', 'On retirait les organes, on desséchait le corps avec du natron et on l\'entourait de bandelettes', ['On brûlait le corps', 'On enterrait le corps sans préparation', 'On jetait le corps dans le Nil'], 'Les organes étaient placés dans des vases appelés canopes.'],
    ],
  },
  {
    cls: 'f1', id: 1006, file: 'nubie-koush-axoum-et-carthage', topic: 'Antiquité: Nubie, Koush, Axoum et Carthage',
    dates: [
      [-814, 'la fondation de Carthage selon la tradition'],
      [-332, 'la conquête de l\'Égypte par Alexandre le Grand'],
      [-218, 'le passage des Alpes par Hannibal et ses éléphants'],
      [-146, 'la destruction de Carthage par les Romains'],
      [-30, 'la mort de Cléopâtre VII et la conquête de l\'Égypte par Rome'],
      [1922, 'la découverte du tombeau de Toutânkhamon'],
      [1822, 'le déchiffrement des hiéroglyphes par Champollion'],
    ],
    chrono: false,
    people: [
      ['Piânkhy', 'le roi de Koush qui a conquis l\'Égypte et fondé la dynastie des « pharaons noirs »', 'On l\'appelle aussi Piye.'],
      ['Taharqa', 'le pharaon koushite de la XXVe dynastie qui a lutté contre les Assyriens'],
      ['Ezana', 'le roi d\'Axoum qui s\'est converti au christianisme au IVe siècle'],
      ['Hannibal', 'le général carthaginois qui a franchi les Alpes avec des éléphants pour attaquer Rome'],
      ['Hannon', 'le navigateur carthaginois qui a exploré la côte occidentale de l\'Afrique', 'Son récit parle d\'une montagne en feu, le « Char des dieux », que l\'on rapproche souvent du mont Cameroun.'],
      ['Élissa', 'la princesse de Tyr qui, selon la légende, a fondé Carthage', 'Les Romains l\'appelaient Didon.'],
    ],
    facts: [
      ['Comment les anciens Égyptiens appelaient-ils le royaume situé au sud de l\'Égypte, sur le Nil moyen ?', 'Koush', ['Carthage', 'Axoum', 'Kanem'], 'Le royaume de Koush se trouvait en Nubie, dans l\'actuel Soudan.'],
      ['Dans quel pays actuel se trouvait la Nubie antique ?', 'Le Soudan', ['Le Maroc', 'Le Cameroun', 'Le Nigeria'], 'La Nubie s\'étendait le long du Nil, au sud de l\'Égypte.'],
      ['Quelle ville a été la dernière capitale du royaume de Koush ?', 'Méroé', ['Memphis', 'Carthage', 'Axoum'], 'Avant Méroé, la capitale était Napata.'],
      ['Pour quelle activité Méroé est-elle célèbre ?', 'La métallurgie du fer', ['La construction de navires', 'La culture du cacao', 'L\'imprimerie'], 'On retrouve autour de Méroé d\'énormes amas de scories, déchets de la fonte du fer.'],
      ['Quel peuple a fondé Carthage ?', 'Les Phéniciens', ['Les Romains', 'Les Égyptiens', 'Les Grecs'], 'Les Phéniciens venaient de Tyr, sur la côte de l\'actuel Liban.'],
      ['Dans quel pays actuel se trouvent les ruines de Carthage ?', 'La Tunisie', ['L\'Égypte', 'Le Maroc', 'La Libye'], 'Carthage se trouve près de l\'actuelle Tunis.'],
      ['Comment appelle-t-on les guerres qui ont opposé Rome et Carthage ?', 'Les guerres puniques', ['Les guerres médiques', 'Les croisades', 'Les guerres de religion'], 'Il y eut trois guerres puniques ; Carthage fut détruite à la fin de la troisième, en 146 av. J.-C.'],
      ['Dans quel pays actuel se trouvait le cœur du royaume d\'Axoum ?', 'L\'Éthiopie', ['L\'Égypte', 'Le Soudan', 'La Tunisie'], 'Axoum s\'étendait sur le nord de l\'Éthiopie et l\'Érythrée actuelles.'],
      ['Quels monuments géants de pierre sont le symbole d\'Axoum ?', 'De hautes stèles sculptées', ['Des pyramides à degrés', 'Des arcs de triomphe', 'Des mosquées en terre'], 'La plus grande stèle encore debout mesure environ 24 m.'],
      ['Quelle religion le royaume d\'Axoum a-t-il adoptée au IVe siècle ?', 'Le christianisme', ['L\'islam', 'Le bouddhisme', 'Le judaïsme'], 'Le christianisme d\'Éthiopie est l\'un des plus anciens du monde.'],
      ['Pourquoi appelle-t-on « pharaons noirs » les rois de la XXVe dynastie ?', 'Ils venaient du royaume de Koush, en Nubie, et ont régné sur l\'Égypte', ['Ils portaient toujours des vêtements noirs', 'Ils régnaient la nuit', 'Ils venaient de Carthage'], 'Cette dynastie a gouverné l\'Égypte pendant près d\'un siècle.'],
      ['Quel titre portaient les reines de Méroé ?', 'Kandaké', ['Pharaon', 'Mansa', 'Askia'], 'Les Romains en ont fait le nom « Candace ».'],
      ['Quelle langue ancienne est encore utilisée dans la liturgie de l\'Église d\'Éthiopie ?', 'Le guèze', ['Le latin', 'Le grec', 'Le copte'], 'Le guèze était la langue du royaume d\'Axoum.'],
      ['Quel produit venu du sud par la Nubie, tiré des défenses d\'éléphant, était très recherché par les Égyptiens ?', 'L\'ivoire', ['Le cacao', 'Le café', 'Le caoutchouc'], 'La Nubie fournissait à l\'Égypte de l\'or, de l\'ivoire, de l\'ébène et des peaux.'],
      ['Quel métal précieux la Nubie fournissait-elle en abondance à l\'Égypte ?', 'L\'or', ['Le platine', 'L\'aluminium', 'L\'uranium'], 'Le nom de Nubie est souvent rapproché du mot égyptien signifiant « or ».'],
    ],
  },
];

export function topics() {
  const built = buildAll(TOPICS);
  built.unshift({ class: 'f1', file: 'les-siecles-et-les-millenaires', id: 1007, topic: 'Notions: Siècles, millénaires et durées', questions: timeTopic() });
  return built;
}
