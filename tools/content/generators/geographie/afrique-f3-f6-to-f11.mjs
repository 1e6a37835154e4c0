// Geographie: Africa (Quatrième programme, and the regional groupings of the
// Première) from readable tables: states and capitals, coasts, rivers, reliefs,
// resources, regional organisations; plus authored questions.

import { mulberry32, distractors, authored } from './_geo.mjs';
import { deArticle, ucfirst } from '../kit/french.mjs';

export const subject = 'Geographie';
const deName = (x) => (x.startsWith('Le ') ? `du ${x.slice(3)}` : /^[AEIOUÉÈ]/.test(x) ? `d'${x}` : `de ${x}`);

// [state (with article for sentences), state name alone, capital, ensemble or '' when the
// grouping is debated, landlocked]. States whose capital is debated or multiple are left out;
// Equatorial Guinea, which is moving its capital from Malabo to Ciudad de la Paz, gets no capital question.
const STATES = [
  ['le Maroc', 'Maroc', 'Rabat', 'Nord', false], ["l'Algérie", 'Algérie', 'Alger', 'Nord', false], ['la Tunisie', 'Tunisie', 'Tunis', 'Nord', false],
  ['la Libye', 'Libye', 'Tripoli', 'Nord', false], ["l'Égypte", 'Égypte', 'Le Caire', 'Nord', false], ['la Mauritanie', 'Mauritanie', 'Nouakchott', '', false],
  ['le Sénégal', 'Sénégal', 'Dakar', 'Ouest', false], ['la Gambie', 'Gambie', 'Banjul', 'Ouest', false], ['la Guinée-Bissau', 'Guinée-Bissau', 'Bissau', 'Ouest', false],
  ['la Guinée', 'Guinée', 'Conakry', 'Ouest', false], ['la Sierra Leone', 'Sierra Leone', 'Freetown', 'Ouest', false], ['le Liberia', 'Liberia', 'Monrovia', 'Ouest', false],
  ['le Mali', 'Mali', 'Bamako', 'Ouest', true], ['le Burkina Faso', 'Burkina Faso', 'Ouagadougou', 'Ouest', true], ['le Niger', 'Niger', 'Niamey', 'Ouest', true],
  ['le Ghana', 'Ghana', 'Accra', 'Ouest', false], ['le Togo', 'Togo', 'Lomé', 'Ouest', false], ['le Nigeria', 'Nigeria', 'Abuja', 'Ouest', false],
  ['le Cap-Vert', 'Cap-Vert', 'Praia', 'Ouest', false],
  ['le Cameroun', 'Cameroun', 'Yaoundé', 'Centre', false], ['le Tchad', 'Tchad', "N'Djamena", 'Centre', true], ['la Centrafrique', 'Centrafrique', 'Bangui', 'Centre', true],
  ['le Gabon', 'Gabon', 'Libreville', 'Centre', false], ['la Guinée équatoriale', 'Guinée équatoriale', 'Malabo', 'Centre', false],
  ['la République du Congo', 'Congo', 'Brazzaville', 'Centre', false], ['la République démocratique du Congo', 'RD Congo', 'Kinshasa', '', false],
  ['São Tomé-et-Principe', 'São Tomé-et-Principe', 'São Tomé', 'Centre', false],
  ["l'Éthiopie", 'Éthiopie', 'Addis-Abeba', 'Est', true], ["l'Érythrée", 'Érythrée', 'Asmara', 'Est', false], ['Djibouti', 'Djibouti', 'Djibouti', 'Est', false],
  ['la Somalie', 'Somalie', 'Mogadiscio', 'Est', false], ['le Kenya', 'Kenya', 'Nairobi', 'Est', false], ["l'Ouganda", 'Ouganda', 'Kampala', 'Est', true],
  ['le Rwanda', 'Rwanda', 'Kigali', '', true], ['la Tanzanie', 'Tanzanie', 'Dodoma', 'Est', false], ['le Soudan du Sud', 'Soudan du Sud', 'Djouba', '', true],
  ["l'Angola", 'Angola', 'Luanda', '', false], ['la Zambie', 'Zambie', 'Lusaka', '', true], ['le Malawi', 'Malawi', 'Lilongwe', '', true],
  ['le Mozambique', 'Mozambique', 'Maputo', '', false], ['le Zimbabwe', 'Zimbabwe', 'Harare', '', true], ['le Botswana', 'Botswana', 'Gaborone', 'Australe', true],
  ['la Namibie', 'Namibie', 'Windhoek', 'Australe', false], ['le Lesotho', 'Lesotho', 'Maseru', 'Australe', true],
  ['Madagascar', 'Madagascar', 'Antananarivo', '', false], ['Maurice', 'Maurice', 'Port-Louis', '', false], ['les Comores', 'Comores', 'Moroni', '', false],
];
const ENSEMBLES = { Nord: "L'Afrique du Nord", Ouest: "L'Afrique de l'Ouest", Centre: "L'Afrique centrale", Est: "L'Afrique de l'Est", Australe: "L'Afrique australe" };
const capFirst = ucfirst;

function capitalQuestions(rnd) {
  const caps = STATES.map((s) => s[2]);
  const byCapital = [];
  const byState = [];
  const NO_CAPITAL_QUESTION = ['Djibouti', 'la Guinée équatoriale'];
  for (const [art, , cap] of STATES) {
    if (NO_CAPITAL_QUESTION.includes(art)) continue;
    byState.push({
      question: `Quelle est la capitale ${deArticle(art)} ?`,
      answers: [cap, ...distractors(cap, caps, 3, rnd)],
      explanation: `${cap} est la capitale ${deArticle(art)}.`,
    });
  }
  const names = STATES.map((s) => capFirst(s[0]));
  for (const [art, , cap] of STATES) {
    if (NO_CAPITAL_QUESTION.includes(art)) continue;
    byCapital.push({
      question: `${cap} est la capitale de quel pays ?`,
      answers: [capFirst(art), ...distractors(capFirst(art), names, 3, rnd)],
      explanation: `${cap} est la capitale ${deArticle(art)}.`,
    });
  }
  return { byState, byCapital };
}

function landlockedQuestions(rnd) {
  const coastal = STATES.filter((s) => !s[4] && s[3]).map((s) => capFirst(s[0]));
  const inland = STATES.filter((s) => s[4]).map((s) => capFirst(s[0]));
  const qs = [];
  const lower = (x) => (/^(Le |La |Les |L')/.test(x) ? x[0].toLowerCase() + x.slice(1) : x);
  inland.forEach((c) => {
    const answers = [c, ...distractors(c, coastal, 3, rnd)];
    const listed = answers.map(lower).sort((x, y) => x.replace(/^(le |la |les |l')/, '').localeCompare(y.replace(/^(le |la |les |l')/, ''), 'fr'));
    qs.push({
      question: `Parmi ${listed.slice(0, -1).join(', ')} et ${listed[listed.length - 1]}, lequel n'a pas d'accès à la mer ?`,
      answers,
      explanation: `${c} est un pays enclavé : ses échanges passent par les ports de ses voisins.`,
    });
  });
  return qs;
}

function ensembleQuestions(rnd) {
  const qs = [];
  for (const [art, , , ens] of STATES) {
    if (!ens) continue;
    const right = ENSEMBLES[ens];
    qs.push({
      question: `À quel grand ensemble régional appartient ${art} ?`,
      answers: [right, ...distractors(right, Object.values(ENSEMBLES), 3, rnd)],
      explanation: `${capFirst(art)} fait partie de ${right.replace(/^L/, 'l')}.`,
    });
  }
  return qs;
}

// Rivers: [river, where it ends, wrong ends].
const RIVERS = [
  ['le Nil', 'La mer Méditerranée', ["L'océan Indien", 'La mer Rouge', 'Le lac Tchad']],
  ['le Congo', "L'océan Atlantique", ["L'océan Indien", 'La mer Méditerranée', 'Le lac Tchad']],
  ['le Niger', "L'océan Atlantique (golfe de Guinée)", ['La mer Méditerranée', "L'océan Indien", 'Le lac Tchad']],
  ['le Zambèze', "L'océan Indien", ["L'océan Atlantique", 'La mer Méditerranée', 'Le lac Victoria']],
  ['le Limpopo', "L'océan Indien", ["L'océan Atlantique", 'La mer Rouge', 'La mer Méditerranée']],
  ['l\'Orange', "L'océan Atlantique", ["L'océan Indien", 'La mer Rouge', 'Le lac Malawi']],
  ['le Sénégal', "L'océan Atlantique", ["L'océan Indien", 'La mer Méditerranée', 'Le lac Tchad']],
  ['le Chari', 'Le lac Tchad', ["L'océan Atlantique", 'La mer Méditerranée', 'Le Niger']],
];
// Cities and their river.
const CITY_RIVER = [
  ['Bamako', 'Le Niger'], ['Niamey', 'Le Niger'], ['Le Caire', 'Le Nil'], ['Khartoum', 'Le Nil'], ['Kinshasa', 'Le Congo'], ['Brazzaville', 'Le Congo'], ["N'Djamena", 'Le Chari'], ['Saint-Louis', 'Le Sénégal'],
];
const RIVER_NAMES = ['Le Niger', 'Le Nil', 'Le Congo', 'Le Chari', 'Le Sénégal', 'Le Zambèze', 'La Volta', "L'Orange"];
// Reliefs: [relief, country].
const RELIEFS = [
  ['le Kilimandjaro', 'La Tanzanie', 'Avec 5 895 m, c\'est le plus haut sommet d\'Afrique.'],
  ['le mont Kenya', 'Le Kenya', 'C\'est le deuxième sommet d\'Afrique.'],
  ['le djebel Toubkal', 'Le Maroc', 'C\'est le point culminant de la chaîne de l\'Atlas.'],
  ['le massif du Hoggar', "L'Algérie", 'C\'est un massif montagneux du Sahara.'],
  ['le massif du Tibesti', 'Le Tchad', 'Ce massif volcanique du Sahara porte l\'Emi Koussi, point culminant du Tchad.'],
  ['le Fouta-Djalon', 'La Guinée', 'On l\'appelle le « château d\'eau de l\'Afrique de l\'Ouest » : le Niger, le Sénégal et la Gambie y prennent leur source.'],
  ['le massif du Drakensberg', "L'Afrique du Sud", 'Il borde le plateau sud-africain à l\'est.'],
  ['le Ras Dashen', "L'Éthiopie", 'C\'est le point culminant du massif éthiopien.'],
  ['le mont Cameroun', 'Le Cameroun', 'Volcan actif, il culmine à 4 095 m.'],
];
const RELIEF_COUNTRIES = ['La Tanzanie', 'Le Kenya', 'Le Maroc', "L'Algérie", 'Le Tchad', 'La Guinée', "L'Afrique du Sud", "L'Éthiopie", 'Le Cameroun', 'Le Nigeria'];

// Resources: [country, resource, wrong resources, note].
const RESOURCES = [
  ['du Maroc', 'Les phosphates', ['Le cuivre', 'Le cacao', 'Les diamants'], 'Le Maroc possède les plus grandes réserves de phosphates du monde.'],
  ['du Niger', "L'uranium", ['Le cacao', 'Le café', 'Le caoutchouc'], 'L\'uranium est extrait dans la région d\'Arlit.'],
  ['du Botswana', 'Les diamants', ['Le cacao', 'Le coton', 'Le thé'], 'Les diamants ont fait du Botswana un pays à revenu intermédiaire.'],
  ['de la Côte d\'Ivoire', 'Le cacao', ['Le cuivre', 'Les phosphates', "L'uranium"], 'La Côte d\'Ivoire est le premier producteur mondial de cacao.'],
  ['de la Zambie', 'Le cuivre', ['Le cacao', 'Le pétrole', 'Le thé'], 'Le cuivre est extrait dans la « Copperbelt », à la frontière de la RD Congo.'],
  ['de la Guinée', 'La bauxite', ['Le cacao', 'Le pétrole', 'Le thé'], 'La bauxite sert à fabriquer l\'aluminium.'],
  ['de la Mauritanie', 'Le fer', ['Le cacao', 'Le café', 'Les diamants'], 'Le minerai de fer est extrait près de Zouérate.'],
  ['du Nigeria', 'Le pétrole', ['Le cuivre', 'Le thé', 'Les phosphates'], 'Le pétrole est extrait dans le delta du Niger.'],
  ["de l'Éthiopie", 'Le café', ['Le pétrole', 'Le cuivre', 'Les phosphates'], 'L\'Éthiopie est considérée comme le berceau du café arabica.'],
  ['du Kenya', 'Le thé', ['Le pétrole', 'Les phosphates', "L'uranium"], 'Le thé pousse sur les hautes terres kényanes.'],
  ['de la RD Congo', 'Le cuivre et le cobalt', ['Le cacao et le café', 'Les phosphates et le fer', 'Le thé et le coton'], 'Ils sont extraits dans le Katanga, au sud-est du pays.'],
  ["de l'Afrique du Sud", "L'or, le platine et le charbon", ['Le cacao et le café', 'Les phosphates et le thé', "L'uranium et le coton"], 'Ses richesses minières ont fait de l\'Afrique du Sud une puissance industrielle.'],
];

function resourceQuestions() {
  return RESOURCES.map(([c, r, w, note]) => ({
    question: `Quelle ressource est une grande richesse ${c} ?`,
    answers: [r, ...w],
    explanation: note,
  }));
}

function waterReliefQuestions(rnd) {
  const qs = [];
  for (const [r, end, wrong] of RIVERS) {
    qs.push({ question: `Où se jette ${r} ?`, answers: [end, ...wrong], explanation: `${capFirst(r)} se jette dans ${end[0].toLowerCase()}${end.slice(1)}.` });
  }
  for (const [city, river] of CITY_RIVER) {
    qs.push({ question: `Quel fleuve traverse ou borde la ville ${deName(city)} ?`, answers: [river, ...distractors(river, RIVER_NAMES, 3, rnd)], explanation: `${city} est au bord ${river === 'Le Chari' ? 'du Chari' : river.replace(/^Le /, 'du ')}.` });
  }
  for (const [r, c, note] of RELIEFS) {
    qs.push({ question: `Dans quel pays se trouve ${r} ?`, answers: [c, ...distractors(c, RELIEF_COUNTRIES, 3, rnd)], explanation: note });
  }
  qs.push(...authored([
    ['Quel est le lac le plus profond d\'Afrique ?', 'Le lac Tanganyika', 'Le lac Victoria', 'Le lac Tchad', 'Le lac Volta', '> Il dépasse 1 400 m de profondeur, dans la vallée du Rift.'],
    ['Quel lac artificiel a été créé par le barrage d\'Assouan, en Égypte ?', 'Le lac Nasser', 'Le lac Volta', 'Le lac Kariba', 'Le lac Victoria', '> Le haut barrage d\'Assouan, sur le Nil, a été achevé en 1970.'],
    ['Quel lac artificiel, l\'un des plus grands du monde, se trouve au Ghana ?', 'Le lac Volta', 'Le lac Nasser', 'Le lac Tanganyika', 'Le lac Tchad', '> Il est retenu par le barrage d\'Akosombo.'],
    ['Quel fleuve prend sa source dans le lac Victoria ?', 'Le Nil Blanc', 'Le Congo', 'Le Niger', 'Le Zambèze', '> Le Nil Blanc rejoint le Nil Bleu à Khartoum.'],
    ['Quelles chutes célèbres se trouvent sur le Zambèze ?', 'Les chutes Victoria', 'Les chutes du Niagara', 'Les chutes de la Lobé', 'Les chutes d\'Iguaçu', '> Elles se trouvent à la frontière de la Zambie et du Zimbabwe.'],
    ['Quel désert borde la côte atlantique de la Namibie ?', 'Le Namib', 'Le Sahara', 'Le Gobi', 'Le désert d\'Arabie', '> Le Namib est un désert côtier très sec, aux hautes dunes.'],
    ['Quel canal relie la mer Méditerranée à la mer Rouge ?', 'Le canal de Suez', 'Le canal de Panama', 'Le canal de Corinthe', 'Le canal du Mozambique', '> Ouvert en 1869, il traverse l\'Égypte.'],
    ['Quel bras de mer sépare Madagascar du continent africain ?', 'Le canal du Mozambique', 'Le détroit de Gibraltar', 'Le golfe d\'Aden', 'Le canal de Suez', '> Il sépare Madagascar du Mozambique.'],
    ['Quel détroit sépare le Maroc de l\'Espagne ?', 'Le détroit de Gibraltar', 'Le détroit de Bab el-Mandeb', 'Le canal du Mozambique', 'Le détroit d\'Ormuz', '> Il relie la Méditerranée à l\'océan Atlantique.'],
    ['Quel océan borde l\'Afrique à l\'est ?', "L'océan Indien", "L'océan Atlantique", "L'océan Pacifique", "L'océan Arctique", '> L\'océan Atlantique borde l\'Afrique à l\'ouest.'],
    ['Quelle mer borde l\'Afrique au nord-est, entre l\'Égypte et l\'Arabie ?', 'La mer Rouge', 'La mer Noire', 'La mer Caspienne', 'La mer du Nord', '> Elle est reliée à la Méditerranée par le canal de Suez.'],
    ['Comment appelle-t-on le delta intérieur qui se forme au Botswana, sans atteindre la mer ?', 'Le delta de l\'Okavango', 'Le delta du Nil', 'Le delta du Niger', 'Le delta du Zambèze', '> Les eaux de l\'Okavango se perdent dans le Kalahari.'],
  ]));
  return qs;
}

const CLIMATES = authored([
  ['Quelle ligne imaginaire traverse l\'Afrique en son milieu ?', "L'équateur", 'Le méridien de Greenwich', 'Le cercle polaire', 'Le tropique du Capricorne seulement', '> L\'équateur passe notamment au Gabon, au Congo, en RD Congo, en Ouganda, au Kenya et en Somalie.'],
  ['Quel climat règne autour de l\'équateur, dans le bassin du Congo ?', 'Le climat équatorial', 'Le climat méditerranéen', 'Le climat désertique', 'Le climat tropical sec', '> Chaud et humide toute l\'année, il porte la forêt dense.'],
  ['Quel climat règne sur les côtes du Maghreb et à la pointe sud de l\'Afrique ?', 'Le climat méditerranéen', 'Le climat équatorial', 'Le climat désertique', 'Le climat polaire', '> Étés chauds et secs, hivers doux et pluvieux.'],
  ['Quelle végétation correspond au climat méditerranéen ?', 'Le maquis, la garrigue et les chênes-lièges', 'La forêt dense', 'La mangrove', 'La toundra', '> Cette végétation résiste à la sécheresse de l\'été.'],
  ['Quelle végétation pousse au Sahel ?', 'La steppe', 'La forêt dense', 'La mangrove', 'La forêt de conifères', '> Herbes courtes et arbustes épineux y supportent une longue saison sèche.'],
  ['Où trouve-t-on des oasis en Afrique ?', 'Dans les déserts, autour des points d\'eau', 'Dans la forêt équatoriale', 'Au sommet du Kilimandjaro', 'Dans les mangroves', '> Les palmiers-dattiers y sont cultivés grâce à l\'eau souterraine.'],
  ['Quel phénomène menace le Sahel ?', 'La désertification', 'La glaciation', 'La montée des forêts', 'Les tsunamis', '> Sécheresses, surpâturage et coupe du bois en sont les causes.'],
  ['Quel projet africain vise à planter une bande d\'arbres du Sénégal à Djibouti contre la désertification ?', 'La Grande Muraille verte', 'Le plan Marshall', 'Le NEPAD', 'La ZLECAf', '> Ce projet est porté par l\'Union africaine depuis 2007.'],
  ['Que trouve-t-on de part et d\'autre de la forêt équatoriale en Afrique ?', 'La savane', 'Le désert', 'La toundra', 'La forêt méditerranéenne', '> La savane correspond au climat tropical à saison sèche.'],
  ['Quelle partie de l\'Afrique est la plus arrosée ?', 'Le bassin du Congo et le golfe de Guinée', 'Le Sahara', 'Le Kalahari', 'La Corne de l\'Afrique', '> Le climat équatorial y apporte des pluies toute l\'année.'],
  ['Quel climat règne au Sahara ?', 'Le climat désertique', 'Le climat équatorial', 'Le climat méditerranéen', 'Le climat tropical humide', '> Il y tombe moins de 100 mm de pluie par an.'],
  ['Que sont les hautes terres d\'Afrique de l\'Est ?', 'Des plateaux et montagnes élevés, au climat plus frais', 'Des plaines au niveau de la mer', 'Des déserts de sable', 'Des marécages', '> L\'altitude adoucit le climat au Kenya et en Éthiopie.'],
  ['Pourquoi les rives du golfe de Guinée ont-elles des mangroves ?', 'Les côtes sont basses, vaseuses et soumises aux marées', 'Il y fait très froid', 'Il n\'y pleut jamais', 'Ce sont des montagnes', '> Les palétuviers supportent l\'eau salée.'],
  ['Quel animal est typique de la savane africaine ?', 'La girafe', "L'ours polaire", 'Le pingouin', 'Le renne', '> Girafes, zèbres, lions et éléphants vivent dans les savanes d\'Afrique.'],
  ['Quel est le principal problème de la forêt équatoriale africaine ?', 'La déforestation', 'Le gel', 'La sécheresse permanente', 'Les ouragans de neige', '> L\'exploitation du bois et l\'agriculture sur brûlis réduisent la forêt.'],
  ['Quelle est la plus grande île d\'Afrique ?', 'Madagascar', 'Maurice', 'Bioko', 'Zanzibar', '> Madagascar, dans l\'océan Indien, est l\'une des plus grandes îles du monde.'],
  ['Quelle est la superficie approximative de l\'Afrique ?', 'Environ 30 millions de km²', 'Environ 3 millions de km²', 'Environ 300 millions de km²', 'Environ 10 millions de km²', '> C\'est le troisième continent par la superficie, après l\'Asie et l\'Amérique.'],
  ['Combien d\'États compte l\'Afrique ?', '54', '36', '72', '20', '> Le Soudan du Sud, devenu indépendant en 2011, est le plus récent.'],
  ['Quel est le plus grand pays d\'Afrique par la superficie ?', "L'Algérie", 'Le Nigeria', "L'Égypte", 'Le Cameroun', '> L\'Algérie couvre environ 2,4 millions de km², en grande partie dans le Sahara.'],
]);

const POPULATION = authored([
  ['Quelle est la plus grande ville du Nigeria ?', 'Lagos', 'Abuja', 'Kano', 'Ibadan', '> Lagos est l\'une des plus grandes agglomérations d\'Afrique ; Abuja est la capitale fédérale.'],
  ['Quelle grande ville africaine se trouve au bord du Nil, près de son delta ?', 'Le Caire', 'Lagos', 'Kinshasa', 'Nairobi', '> C\'est l\'une des plus grandes agglomérations d\'Afrique.'],
  ['Quelles capitales se font face de part et d\'autre du fleuve Congo ?', 'Kinshasa et Brazzaville', 'Yaoundé et Douala', 'Lagos et Abuja', 'Dakar et Bamako', '> Kinshasa est la capitale de la RD Congo et Brazzaville celle de la République du Congo.'],
  ['Quelles sont les régions d\'Afrique les plus densément peuplées ?', 'La vallée du Nil, le golfe de Guinée et les Grands Lacs', 'Le Sahara et le Kalahari', 'Le centre du bassin du Congo et le Namib', 'Les déserts de la Corne de l\'Afrique', '> Ce sont des régions fertiles et bien arrosées.'],
  ['Comment appelle-t-on un foyer de peuplement ?', 'Une région où la population est très concentrée', 'Une région vide d\'hommes', 'Un désert', 'Une forêt sans habitants', '> Exemples : la vallée du Nil, le pays yoruba, la région des Grands Lacs.'],
  ['Pourquoi de nombreux Africains émigrent-ils vers l\'Europe ?', 'Pour chercher du travail et de meilleures conditions de vie', 'Parce qu\'il fait trop froid en Afrique', 'Parce que l\'Afrique est vide', 'Pour fuir la neige', '> Guerres et pauvreté poussent aussi certains au départ.'],
  ['Quelles sont les deux grandes religions les plus répandues en Afrique ?', "Le christianisme et l'islam", "Le bouddhisme et l'hindouisme", 'Le shintoïsme et le taoïsme', 'Le judaïsme et le bouddhisme', '> L\'islam domine au nord du continent, le christianisme au sud du Sahara, avec les religions traditionnelles.'],
  ['Quelles grandes familles de langues trouve-t-on en Afrique au sud du Sahara ?', 'Les langues bantoues, nigéro-congolaises, nilo-sahariennes…', 'Uniquement le français', 'Uniquement l\'anglais', 'Uniquement l\'arabe', '> L\'Afrique compte plus de 2 000 langues.'],
  ['Quel est le principal pays de langue arabe en Afrique par la population ?', "L'Égypte", 'Le Cameroun', 'Le Kenya', 'Le Ghana', '> L\'Égypte compte plus de 100 millions d\'habitants.'],
  ['Pourquoi la mortalité infantile reste-t-elle élevée dans certains pays africains ?', 'Accès insuffisant aux soins, à l\'eau potable et aux vaccins', 'Trop de médecins', 'Excès d\'hôpitaux', 'Climat trop froid', '> Elle baisse cependant avec les campagnes de vaccination.'],
  ['Qu\'appelle-t-on un pays enclavé ?', 'Un pays sans accès direct à la mer', 'Un pays entouré d\'eau', 'Un pays sans capitale', 'Un pays couvert de forêt', '> En Afrique centrale, le Tchad et la Centrafrique sont enclavés.'],
  ['Quel pays d\'Afrique de l\'Est est le deuxième plus peuplé du continent ?', "L'Éthiopie", 'Le Kenya', 'Djibouti', 'La Somalie', '> L\'Éthiopie dépasse 120 millions d\'habitants, derrière le Nigeria.'],
]);

// Regional organisations: [organisation question, right, wrongs, note].
const ORGS = authored([
  ['Que signifie le sigle CEDEAO ?', "Communauté économique des États de l'Afrique de l'Ouest", "Conseil des États d'Afrique de l'Est et de l'Océan", "Commission économique des États d'Afrique de l'Ouest et de l'Orient", "Communauté des États d'Afrique équatoriale et orientale", '> Créée en 1975, son siège est à Abuja.'],
  ['En quelle année la CEDEAO a-t-elle été créée ?', '1975', '1960', '1994', '2002', '> Le traité a été signé à Lagos.'],
  ['Quel pays est membre de l\'UEMOA ?', 'Le Sénégal', 'Le Cameroun', 'Le Ghana', 'Le Nigeria', '> L\'UEMOA réunit huit pays qui utilisent le franc CFA d\'Afrique de l\'Ouest.'],
  ['Où se trouve le siège de la BCEAO, la banque centrale des États de l\'UEMOA ?', 'Dakar', 'Abidjan', 'Yaoundé', 'Lomé', '> La BEAC, son équivalent pour l\'Afrique centrale, est à Yaoundé.'],
  ['Quelle organisation régionale regroupe les pays d\'Afrique australe ?', 'La SADC', "L'UMA", 'La CEMAC', 'La CEDEAO', '> La SADC (Communauté de développement de l\'Afrique australe) a son siège à Gaborone.'],
  ['Quelle organisation regroupe les pays du Maghreb ?', "L'Union du Maghreb arabe (UMA)", 'La SADC', 'La CEEAC', "L'EAC", '> Créée en 1989, elle réunit le Maroc, l\'Algérie, la Tunisie, la Libye et la Mauritanie.'],
  ['Quelle organisation régionale d\'Afrique de l\'Est réunit notamment le Kenya, l\'Ouganda et la Tanzanie ?', "La Communauté d'Afrique de l'Est (EAC)", 'La CEMAC', "L'UEMOA", "L'UMA", '> Son siège est à Arusha, en Tanzanie.'],
  ['Où se trouve le siège de l\'Union africaine ?', 'Addis-Abeba', 'Yaoundé', 'Abuja', 'Le Caire', '> L\'UA a remplacé l\'OUA en 2002.'],
  ['En quelle année l\'Union africaine a-t-elle remplacé l\'OUA ?', '2002', '1963', '1975', '1994', '> L\'OUA avait été fondée en 1963 à Addis-Abeba.'],
  ['Que désigne la ZLECAf ?', 'La zone de libre-échange continentale africaine', 'Une zone militaire', 'Une monnaie unique déjà en circulation', 'Un parc national', '> Entrée en vigueur en 2019, elle vise un grand marché africain sans droits de douane.'],
  ['Quel programme de développement a été adopté par les dirigeants africains en 2001 ?', 'Le NEPAD', 'Le plan Marshall', 'Le COMECON', "L'ALENA", '> Nouveau partenariat pour le développement de l\'Afrique.'],
  ['Quel est le principal avantage de l\'intégration régionale ?', 'Un marché plus vaste et des projets communs', 'La fermeture des frontières', 'La hausse des droits de douane', 'La disparition des échanges', '> Les petits marchés nationaux gagnent à s\'unir.'],
  ['Quels sont les deux francs CFA d\'Afrique ?', 'Celui de la BEAC (Afrique centrale) et celui de la BCEAO (Afrique de l\'Ouest)', 'Celui de Lagos et celui d\'Accra', 'Celui du Caire et celui de Tunis', 'Celui de Nairobi et celui de Kampala', '> Chacun a une parité fixe avec l\'euro.'],
  ['Quel pays n\'est pas membre de la CEDEAO ?', 'Le Cameroun', 'Le Nigeria', 'Le Ghana', 'Le Sénégal', '> Le Cameroun appartient à la CEMAC et à la CEEAC.'],
]);

const ENSEMBLE_FACTS = authored([
  ['Quels pays forment le Maghreb ?', 'Le Maroc, l\'Algérie et la Tunisie (avec la Libye et la Mauritanie au sens large)', 'Le Sénégal, le Mali et le Niger', 'Le Kenya, l\'Ouganda et la Tanzanie', 'Le Cameroun, le Gabon et le Congo', '> « Maghreb » signifie « couchant » en arabe.'],
  ['Quel pays est la première puissance économique d\'Afrique australe ?', "L'Afrique du Sud", 'Le Lesotho', 'Le Malawi', 'Le Botswana', '> Elle possède une industrie diversifiée et des mines d\'or, de platine et de charbon.'],
  ['Quelle région sud-africaine, autour de Johannesburg, est le cœur industriel du pays ?', 'Le Gauteng', 'Le Cap', 'Le Natal', 'Le Karoo', '> Le Gauteng est né des mines d\'or du Witwatersrand.'],
  ['Quel régime de ségrégation raciale l\'Afrique du Sud a-t-elle connu jusqu\'au début des années 1990 ?', "L'apartheid", 'Le féodalisme', 'Le communisme', 'Le fédéralisme', '> Nelson Mandela est devenu président en 1994 après les premières élections multiraciales.'],
  ['Quelle est la richesse principale de l\'économie de la Libye et de l\'Algérie ?', 'Les hydrocarbures (pétrole et gaz)', 'Le cacao', 'Le café', 'Le coton', '> Le Sahara renferme d\'importants gisements.'],
  ['Quelle ressource fait de l\'Égypte un carrefour du commerce mondial ?', 'Le canal de Suez', 'Le lac Victoria', 'Le fleuve Congo', 'Le détroit de Gibraltar', '> Les droits de passage des navires rapportent des devises.'],
  ['Quelle région d\'Afrique de l\'Est est souvent touchée par les sécheresses et les conflits ?', 'La Corne de l\'Afrique', 'Le Maghreb', 'Le golfe de Guinée', 'L\'Afrique australe', '> Elle comprend la Somalie, l\'Éthiopie, Djibouti et l\'Érythrée.'],
  ['Quelle région d\'Afrique de l\'Ouest produit l\'essentiel du cacao mondial ?', 'Le golfe de Guinée (Côte d\'Ivoire, Ghana)', 'Le Sahel', 'Le Maghreb', 'La Corne de l\'Afrique', '> Le climat chaud et humide convient au cacaoyer.'],
  ['Quel pays d\'Afrique de l\'Est est réputé pour ses parcs animaliers et son tourisme de safari ?', 'Le Kenya', 'Le Niger', 'La Libye', 'Le Tchad', '> Le Masai Mara et l\'Amboseli attirent de nombreux visiteurs.'],
  ['Quel pays d\'Afrique de l\'Ouest tire l\'essentiel de ses exportations du pétrole du delta du Niger ?', 'Le Nigeria', 'Le Ghana', 'Le Sénégal', 'Le Burkina Faso', '> C\'est l\'un des premiers producteurs de pétrole d\'Afrique.'],
  ['Quel est le point commun des pays de l\'Afrique centrale forestière ?', 'Ils sont couverts en grande partie par la forêt du bassin du Congo', 'Ils sont tous désertiques', 'Ils ont tous un climat méditerranéen', 'Ils sont tous des îles', '> Cameroun, Gabon, Congo, RD Congo, Centrafrique et Guinée équatoriale partagent cette forêt.'],
  ['Quel pays d\'Afrique centrale est le plus vaste ?', 'La RD Congo', 'Le Gabon', 'La Guinée équatoriale', 'Le Congo', '> Elle couvre environ 2,3 millions de km².'],
  ['Quel pays d\'Afrique de l\'Ouest est le plus peuplé ?', 'Le Nigeria', 'Le Ghana', 'Le Sénégal', 'Le Togo', '> Il compte plus de 200 millions d\'habitants.'],
  ['Quelle ville est la capitale économique de la Côte d\'Ivoire ?', 'Abidjan', 'Yamoussoukro', 'Bouaké', 'Accra', '> Yamoussoukro est la capitale politique.'],
  ['Quel pays d\'Afrique de l\'Est est connu pour son économie numérique, dont le paiement mobile ?', 'Le Kenya', 'Le Tchad', 'Le Niger', 'La Somalie', '> Le paiement par téléphone mobile s\'y est développé très tôt.'],
  ['Quel est le principal handicap des pays du Sahel ?', 'La sécheresse et l\'enclavement', 'Le froid', 'La trop grande pluviométrie', 'Le manque de terres', '> Le Mali, le Niger et le Burkina Faso sont enclavés et semi-arides.'],
]);


const POLES = authored([
  ['Quel groupe de pays rassemble trois des plus grandes économies d\'Afrique ?', "Le Nigeria, l'Afrique du Sud et l'Égypte", 'Le Tchad, le Niger et le Mali', 'Le Lesotho, le Burundi et les Comores', 'Le Gabon, le Congo et la Centrafrique', '> Avec l\'Algérie, ce sont les pays au PIB le plus élevé du continent.'],
  ['Quel grand port égyptien se trouve sur la Méditerranée, à l\'ouest du delta du Nil ?', 'Alexandrie', 'Casablanca', 'Tunis', 'Dakar', '> Alexandrie, fondée dans l\'Antiquité, reste le principal port égyptien.'],
  ['Quelle ville est la capitale économique du Maroc ?', 'Casablanca', 'Rabat', 'Marrakech', 'Fès', '> Rabat est la capitale politique.'],
  ['Quel port marocain, sur le détroit de Gibraltar, est devenu l\'un des plus grands ports à conteneurs d\'Afrique ?', 'Tanger Med', 'Agadir', 'Casablanca', 'Essaouira', '> Il profite du passage des grandes routes maritimes entre l\'Atlantique et la Méditerranée.'],
  ['Quelle ville est le cœur économique du Kenya et de l\'Afrique de l\'Est ?', 'Nairobi', 'Mombasa', 'Kisumu', 'Arusha', '> Mombasa est le grand port du Kenya.'],
  ['Quel port d\'Afrique de l\'Est dessert l\'Ouganda, le Rwanda et le Burundi ?', 'Mombasa', 'Dakar', 'Douala', 'Lagos', '> Ces pays enclavés dépendent des ports de l\'océan Indien (Mombasa, Dar es Salaam).'],
  ['Quelle est la grande métropole économique de l\'Afrique de l\'Ouest francophone, en Côte d\'Ivoire ?', 'Abidjan', 'Yamoussoukro', 'Bamako', 'Niamey', '> Son port est l\'un des plus actifs de la région.'],
  ['Quelle région du Nigeria concentre la production de pétrole ?', 'Le delta du Niger', 'Le plateau de Jos', 'La région de Kano', 'Le bassin du lac Tchad', '> L\'exploitation y provoque aussi de graves pollutions.'],
  ['Quel pays d\'Afrique australe est un grand producteur de diamants, au très faible peuplement ?', 'Le Botswana', 'Le Malawi', 'Le Lesotho', 'Le Mozambique', '> Le Kalahari couvre une grande partie de son territoire.'],
  ['Quelle est la principale richesse de l\'économie gabonaise ?', 'Le pétrole, avec le bois et le manganèse', 'Le coton', 'Le cacao uniquement', 'Le tourisme de neige', '> Le Gabon est peu peuplé et riche en ressources.'],
  ['Quelle est la principale ressource d\'exportation du Tchad depuis 2003 ?', 'Le pétrole', 'Le café', 'Le cacao', 'Le thé', '> Il est exporté par l\'oléoduc Tchad–Cameroun jusqu\'à Kribi.'],
]);

export function topics() {
  const rnd = mulberry32(3003);
  const caps = capitalQuestions(rnd);
  const landlocked = landlockedQuestions(rnd);
  const ensembles = ensembleQuestions(rnd);
  const water = waterReliefQuestions(rnd);
  const resources = resourceQuestions();
  const P = [6, 10, 11];
  return [
    { class: 'f3', file: 'etats-et-capitales', id: 3001, topic: 'Afrique: Les États et leurs capitales', questions: caps.byState },
    { class: 'f3', file: 'capitales-et-etats', id: 3002, topic: 'Afrique: Reconnaître les États par leur capitale', questions: caps.byCapital },
    { class: 'f3', file: 'pays-enclaves-et-regions', id: 3003, topic: 'Afrique: Pays enclavés et grandes régions', questions: [...landlocked, ...ensembles] },
    { class: 'f3', file: 'fleuves-lacs-et-reliefs', id: 3004, topic: 'Afrique: Fleuves, lacs et reliefs', questions: water },
    { class: 'f3', file: 'climats-et-vegetation-africains', id: 3005, topic: 'Afrique: Climats, végétation et grands traits', questions: CLIMATES },
    { class: 'f3', file: 'ressources-africaines', id: 3006, topic: 'Afrique: Les ressources', questions: [...resources, ...ENSEMBLE_FACTS.slice(4, 10)] },
    { class: 'f3', file: 'peuplement-et-villes', id: 3007, topic: 'Afrique: Peuplement, villes et migrations', questions: POPULATION },
    { class: 'f6', classes: P, file: 'afrique-grands-ensembles', id: 6003, topic: "L'Afrique: Les grands ensembles régionaux", questions: [...ensembles, ...ENSEMBLE_FACTS] },
    { class: 'f7', classes: [7, 8, 9], file: 'afrique-integration-et-ressources', id: 7012, topic: "L'Afrique dans le monde: Intégration régionale et ressources", questions: [...ORGS, ...resources, ...ENSEMBLE_FACTS] },
    { class: 'f6', classes: P, file: 'afrique-poles-et-ressources', id: 6007, topic: "L'Afrique: Pôles économiques et ressources", questions: POLES },
    { class: 'f6', classes: P, file: 'afrique-organisations-regionales', id: 6004, topic: "L'Afrique: Organisations et ressources", questions: [...ORGS, ...resources, ...landlocked.slice(0, 8)] },
  ];
}
