// Geographie: the Cameroon of the Troisième programme (regions, departments and
// their chief towns, rivers, relief, economy, CEMAC) from readable tables, plus
// authored questions. Topics of the Première reuse the economic tables.

import { mulberry32, distractors, authored, uniq } from './_geo.mjs';

export const subject = 'Geographie';
const deName = (x) => (x.startsWith('Le ') ? `du ${x.slice(3)}` : /^[AEIOUÉÈ]/.test(x) ? `d'${x}` : `de ${x}`);

// Region, its article form, chief town, and departments [department, chief town].
const REGIONS = [
  { r: 'Adamaoua', art: "l'", town: 'Ngaoundéré', deps: [['Djérem', 'Tibati'], ['Faro-et-Déo', 'Tignère'], ['Mayo-Banyo', 'Banyo'], ['Mbéré', 'Meiganga'], ['Vina', 'Ngaoundéré']] },
  { r: 'Centre', art: 'le ', town: 'Yaoundé', deps: [['Haute-Sanaga', 'Nanga-Eboko'], ['Lekié', 'Monatélé'], ['Mbam-et-Inoubou', 'Bafia'], ['Mbam-et-Kim', 'Ntui'], ['Méfou-et-Afamba', 'Mfou'], ['Méfou-et-Akono', 'Ngoumou'], ['Mfoundi', 'Yaoundé'], ['Nyong-et-Kellé', 'Éséka'], ['Nyong-et-Mfoumou', 'Akonolinga'], ["Nyong-et-So'o", 'Mbalmayo']] },
  { r: 'Est', art: "l'", town: 'Bertoua', deps: [['Boumba-et-Ngoko', 'Yokadouma'], ['Haut-Nyong', 'Abong-Mbang'], ['Kadey', 'Batouri'], ['Lom-et-Djérem', 'Bertoua']] },
  { r: 'Extrême-Nord', art: "l'", town: 'Maroua', deps: [['Diamaré', 'Maroua'], ['Logone-et-Chari', 'Kousséri'], ['Mayo-Danay', 'Yagoua'], ['Mayo-Kani', 'Kaélé'], ['Mayo-Sava', 'Mora'], ['Mayo-Tsanaga', 'Mokolo']] },
  { r: 'Littoral', art: 'le ', town: 'Douala', deps: [['Moungo', 'Nkongsamba'], ['Nkam', 'Yabassi'], ['Sanaga-Maritime', 'Édéa'], ['Wouri', 'Douala']] },
  { r: 'Nord', art: 'le ', town: 'Garoua', deps: [['Bénoué', 'Garoua'], ['Faro', 'Poli'], ['Mayo-Louti', 'Guider'], ['Mayo-Rey', 'Tcholliré']] },
  { r: 'Nord-Ouest', art: 'le ', town: 'Bamenda', deps: [['Boyo', 'Fundong'], ['Bui', 'Kumbo'], ['Donga-Mantung', 'Nkambé'], ['Menchum', 'Wum'], ['Mezam', 'Bamenda'], ['Momo', 'Mbengwi'], ['Ngo-Ketunjia', 'Ndop']] },
  { r: 'Ouest', art: "l'", town: 'Bafoussam', deps: [['Bamboutos', 'Mbouda'], ['Haut-Nkam', 'Bafang'], ['Hauts-Plateaux', 'Baham'], ['Koung-Khi', 'Bandjoun'], ['Menoua', 'Dschang'], ['Mifi', 'Bafoussam'], ['Ndé', 'Bangangté'], ['Noun', 'Foumban']] },
  { r: 'Sud', art: 'le ', town: 'Ebolowa', deps: [['Dja-et-Lobo', 'Sangmélima'], ['Mvila', 'Ebolowa'], ['Océan', 'Kribi'], ['Vallée-du-Ntem', 'Ambam']] },
  { r: 'Sud-Ouest', art: 'le ', town: 'Buea', deps: [['Fako', 'Limbé'], ['Koupé-Manengouba', 'Bangem'], ['Lebialem', 'Menji'], ['Manyu', 'Mamfe'], ['Meme', 'Kumba'], ['Ndian', 'Mundemba']] },
];
const regionName = (x) => `${x.art}${x.r}`; // "l'Adamaoua", "le Centre"
const capFirst = (s) => s[0].toUpperCase() + s.slice(1);
const lowerFirst = (s) => s[0].toLowerCase() + s.slice(1);
const ofRegion = (x) => (x.art === 'le ' ? `du ${x.r}` : `de l'${x.r}`); // "du Centre", "de l'Est"
const REGION_ANSWERS = REGIONS.map((x) => capFirst(regionName(x)));
const regionAnswer = (x) => capFirst(regionName(x));

// Rivers: [river, article form, basin].
const BASINS = ['Le bassin atlantique', 'Le bassin du Congo', 'Le bassin du Niger', 'Le bassin du lac Tchad'];
const RIVERS = [
  ['la Sanaga', 0], ['le Wouri', 0], ['le Nyong', 0], ['le Ntem', 0], ['le Moungo', 0], ['le Mbam', 0], ['le Lom', 0], ['le Djérem', 0],
  ['la Bénoué', 2], ['le Faro', 2], ['le Mayo Kébi', 2],
  ['le Logone', 3], ['le Chari', 3],
  ['le Dja', 1], ['la Sangha', 1], ['la Kadéï', 1], ['la Boumba', 1],
];
// Tributaries: [river, the river it joins].
const TRIBUTARIES = [
  ['le Mbam', 'La Sanaga'], ['le Lom', 'La Sanaga'], ['le Djérem', 'La Sanaga'],
  ['le Faro', 'La Bénoué'], ['le Mayo Kébi', 'La Bénoué'], ['la Bénoué', 'Le Niger'], ['le Logone', 'Le Chari'],
];
const RIVER_ANSWERS = ['La Sanaga', 'La Bénoué', 'Le Niger', 'Le Chari', 'Le Wouri', 'Le Nyong', 'Le Ntem', 'Le Dja', 'Le Lom'];
// Dams: [dam, river, region].
const DAMS = [
  ["d'Édéa", 'La Sanaga', 'Littoral'], ['de Song Loulou', 'La Sanaga', 'Littoral'], ['de Nachtigal', 'La Sanaga', 'Centre'],
  ['de Lagdo', 'La Bénoué', 'Nord'], ['de Lom Pangar', 'Le Lom', 'Est'], ["de Memve'ele", 'Le Ntem', 'Sud'], ['de Mekin', 'Le Dja', 'Sud'],
];
// Reliefs: [name, region key, note].
const MOUNTAINS = [
  ['le mont Cameroun', 'Sud-Ouest', 'Volcan actif, c\'est le plus haut sommet du pays (4 095 m).'],
  ['le mont Oku', 'Nord-Ouest', 'Avec 3 011 m, c\'est le deuxième sommet du Cameroun.'],
  ['les monts Bamboutos', 'Ouest', 'Ils dominent les hautes terres de l\'Ouest, autour de Mbouda.'],
  ['les monts Mandara', 'Extrême-Nord', 'Ils longent la frontière avec le Nigeria, autour de Mokolo.'],
  ['le plateau de l\'Adamaoua', 'Adamaoua', 'Son altitude moyenne dépasse 1 000 m (plus de 2 400 m au Tchabal Mbabo) ; c\'est le « château d\'eau » du pays.'],
];
// Lakes: [lake, region key, note].
const LAKES = [
  ['le lac Nyos', 'Nord-Ouest', 'En 1986, un dégagement de gaz carbonique y a fait plus de 1 700 morts.'],
  ['le lac Monoun', 'Ouest', 'Un dégagement de gaz carbonique y a fait des victimes en 1984.'],
  ['le lac Barombi Mbo', 'Sud-Ouest', 'C\'est un lac de cratère situé près de Kumba.'],
  ['le lac de Lagdo', 'Nord', 'C\'est un lac de retenue créé par le barrage de Lagdo sur la Bénoué.'],
  ['le lac Ossa', 'Littoral', 'Il se trouve près d\'Édéa, dans la Sanaga-Maritime.'],
  ['le lac Tchad', 'Extrême-Nord', 'Le Cameroun le partage avec le Tchad, le Niger et le Nigeria.'],
];

const byKey = Object.fromEntries(REGIONS.map((x) => [x.r, x]));

function regionQuestions(rnd) {
  const qs = [];
  for (const x of REGIONS) {
    qs.push({
      question: `Quel est le chef-lieu de la région ${ofRegion(x)} ?`,
      answers: [x.town, ...distractors(x.town, REGIONS.map((y) => y.town), 3, rnd)],
      explanation: `${x.town} est le chef-lieu de la région ${ofRegion(x)}.`,
    });
  }
  for (const x of REGIONS) {
    qs.push({
      question: `${x.town} est le chef-lieu de quelle région ?`,
      answers: [regionAnswer(x), ...distractors(regionAnswer(x), REGION_ANSWERS, 3, rnd)],
      explanation: `${x.town} est le chef-lieu de la région ${ofRegion(x)}.`,
    });
  }
  const counts = [...new Set(REGIONS.map((x) => x.deps.length))];
  for (const x of REGIONS) {
    const n = x.deps.length;
    const wrong = distractors(String(n), [...counts, n + 1, n - 1, n + 2].filter((v) => v > 1).map(String), 3, rnd);
    qs.push({
      question: `Combien de départements compte la région ${ofRegion(x)} ?`,
      answers: [String(n), ...wrong],
      explanation: `La région ${ofRegion(x)} compte ${n} départements : ${x.deps.map((d) => d[0]).join(', ')}.`,
    });
  }
  qs.push(...authored([
    ['Quelle région du Cameroun est frontalière du Gabon ?', 'Le Sud', "L'Est", 'Le Littoral', 'Le Centre', '> La région du Sud touche le Gabon, la Guinée équatoriale et le Congo.'],
    ['Quelle région du Cameroun est frontalière de la Guinée équatoriale ?', 'Le Sud', 'Le Sud-Ouest', 'Le Littoral', "L'Est", '> La Guinée équatoriale continentale est voisine de la région du Sud, près de Campo et d\'Ambam.'],
    ['Quelles régions du Cameroun sont frontalières du Tchad ?', "L'Extrême-Nord et le Nord", "L'Adamaoua et l'Est", 'Le Nord-Ouest et le Sud-Ouest', "L'Est et le Sud", '> Le Logone et le Chari marquent une partie de cette frontière.'],
    ['Quelles régions du Cameroun ont une façade maritime ?', 'Le Littoral, le Sud-Ouest et le Sud', "Le Centre, l'Ouest et le Littoral", "Le Nord, l'Adamaoua et l'Est", "Le Sud, l'Est et le Centre", '> Elles bordent le golfe de Guinée, de la frontière nigériane à Campo.'],
    ['Laquelle de ces régions n\'a de frontière avec aucun pays étranger ?', 'Le Centre', "L'Est", 'Le Sud', 'Le Nord', '> Le Centre, le Littoral et l\'Ouest n\'ont pas de frontière internationale.'],
    ['Quelles régions du Cameroun sont frontalières de la République du Congo ?', "L'Est et le Sud", 'Le Nord et l\'Adamaoua', 'Le Sud-Ouest et le Littoral', "L'Extrême-Nord et le Nord", '> Le Congo se trouve au sud-est du Cameroun.'],
    ['Quelle région du Cameroun est la plus vaste ?', "L'Est", 'Le Littoral', "L'Ouest", 'Le Nord-Ouest', '> La région de l\'Est, couverte de forêt, couvre plus de 100 000 km² ; c\'est aussi l\'une des moins densément peuplées.'],
    ['Quelles sont les deux régions anglophones du Cameroun ?', 'Le Nord-Ouest et le Sud-Ouest', "Le Littoral et l'Ouest", 'Le Nord et l\'Extrême-Nord', 'Le Centre et le Sud', '> Elles correspondent à l\'ancien Southern Cameroons, sous tutelle britannique.'],
  ]));
  return qs;
}

function departmentQuestions(rnd) {
  const qs = [];
  for (const x of REGIONS) {
    const sameRegion = x.deps.map((d) => d[1]);
    const all = REGIONS.flatMap((y) => y.deps.map((d) => d[1]));
    for (const [dep, town] of x.deps) {
      const wrong = distractors(town, sameRegion, 2, rnd);
      const more = distractors(town, all.filter((t) => !wrong.includes(t)), 3 - wrong.length, rnd);
      qs.push({
        question: `Quel est le chef-lieu du département « ${dep} » (région ${ofRegion(x)}) ?`,
        answers: [town, ...wrong, ...more],
        explanation: `Le département « ${dep} », dans la région ${ofRegion(x)}, a pour chef-lieu ${town}.`,
      });
    }
  }
  return qs;
}

function townQuestions(rnd) {
  const qs = [];
  for (const x of REGIONS) {
    for (const [dep, town] of x.deps) {
      if (town === x.town) continue;
      qs.push({
        question: `Dans quelle région du Cameroun se trouve la ville ${deName(town)} ?`,
        answers: [regionAnswer(x), ...distractors(regionAnswer(x), REGION_ANSWERS, 3, rnd)],
        explanation: `${town} est le chef-lieu du département « ${dep} », dans la région ${ofRegion(x)}.`,
      });
    }
  }
  return qs;
}

function waterQuestions(rnd) {
  const qs = [];
  for (const [river, b] of RIVERS) {
    qs.push({
      question: `À quel bassin hydrographique appartient ${river} ?`,
      answers: [BASINS[b], ...BASINS.filter((_, i) => i !== b)],
      explanation: `Le Cameroun a quatre bassins : atlantique, du Congo, du Niger et du lac Tchad ; ${river} appartient ${BASINS[b].replace(/^Le bassin/, 'au bassin')}.`,
    });
  }
  // The Lom and the Djérem join to form the Sanaga; the Faro and the Mayo Kébi reach the Niger only
  // through the Bénoué, so the Niger is no wrong choice for them, and no river is offered as its own end.
  const FORMERS = { 'le Lom': 'le Djérem', 'le Djérem': 'le Lom' };
  for (const [river, main] of TRIBUTARIES) {
    const pool = RIVER_ANSWERS.filter((r) => r.toLowerCase() !== river.toLowerCase() && !(main === 'La Bénoué' && r === 'Le Niger'));
    const other = FORMERS[river];
    qs.push(other ? {
      question: `Quel fleuve ${river} forme-t-il en rejoignant ${other} ?`,
      answers: [main, ...distractors(main, pool.filter((r) => r.toLowerCase() !== other.toLowerCase()), 3, rnd)],
      explanation: `Le Lom et le Djérem se rejoignent pour former ${lowerFirst(main)}, qui se jette dans l'océan Atlantique.`,
    } : {
      question: `De quel cours d'eau ${river} est-il un affluent ?`.replace('la Bénoué est-il', 'la Bénoué est-elle'),
      answers: [main, ...distractors(main, pool, 3, rnd)],
      explanation: `${capFirst(river)} se jette dans ${lowerFirst(main)}.`,
    });
  }
  for (const [dam, river] of DAMS) {
    qs.push({
      question: `Sur quel cours d'eau le barrage ${dam} est-il construit ?`,
      // Lom Pangar stands on the Lom just above the Sanaga, whose flow it regulates: the Sanaga is no wrong choice there.
      answers: [river, ...distractors(river, ['La Sanaga', 'La Bénoué', 'Le Lom', 'Le Ntem', 'Le Dja', 'Le Wouri', 'Le Nyong'].filter((r) => !(river === 'Le Lom' && r === 'La Sanaga')), 3, rnd)],
      explanation: `Le barrage ${dam} est construit sur ${lowerFirst(river)}${river === 'Le Lom' ? ', en amont de sa rencontre avec le Djérem : il régularise le débit de la Sanaga' : ''}.`,
    });
  }
  for (const [lake, key, note] of LAKES) {
    const x = byKey[key];
    qs.push({
      question: `Dans quelle région du Cameroun se trouve ${lake} ?`,
      answers: [regionAnswer(x), ...distractors(regionAnswer(x), REGION_ANSWERS, 3, rnd)],
      explanation: note,
    });
  }
  qs.push(...authored([
    ['Dans quel océan se jettent la Sanaga, le Wouri et le Nyong ?', "L'océan Atlantique", "L'océan Indien", 'Le lac Tchad', 'La mer Méditerranée', '> Ils se jettent dans le golfe de Guinée, qui fait partie de l\'océan Atlantique.'],
    ['Quelle ville est bâtie sur l\'estuaire du Wouri ?', 'Douala', 'Kribi', 'Limbé', 'Édéa', '> Le port de Douala est installé au fond de l\'estuaire du Wouri.'],
    ['Quel fleuve arrose la ville de Garoua ?', 'La Bénoué', 'La Sanaga', 'Le Logone', 'Le Nyong', '> Garoua possède un port fluvial sur la Bénoué, utilisable à la saison des pluies.'],
    ['Quelle ville camerounaise fait face à N\'Djamena, de l\'autre côté du Chari et du Logone ?', 'Kousséri', 'Maroua', 'Yagoua', 'Mora', '> Kousséri, dans le Logone-et-Chari, est reliée à la capitale tchadienne par un pont.'],
    ['Pourquoi les fleuves du sud du Cameroun sont-ils peu navigables ?', 'Ils sont coupés de chutes et de rapides', 'Ils sont gelés une partie de l\'année', 'Ils sont à sec toute l\'année', 'Ils sont trop larges', '> Ils descendent des plateaux par des ruptures de pente, comme les chutes de la Lobé près de Kribi.'],
    ['Où se jettent les chutes de la Lobé ?', "Directement dans l'océan Atlantique", 'Dans le lac Tchad', 'Dans la Bénoué', 'Dans le lac Nyos', '> Près de Kribi, la Lobé tombe directement dans la mer : c\'est un site touristique réputé.'],
  ]));
  return qs;
}

function reliefQuestions(rnd) {
  const qs = [];
  // Reliefs that reach into a neighbouring region keep that region out of the wrong choices.
  const NEAR = { 'les monts Mandara': ['Nord'], 'les monts Bamboutos': ['Nord-Ouest', 'Sud-Ouest'], "le plateau de l'Adamaoua": ['Nord', 'Nord-Ouest', 'Ouest', 'Est', 'Centre'] };
  for (const [name, key, note] of MOUNTAINS) {
    const x = byKey[key];
    const pool = REGIONS.filter((y) => !(NEAR[name] ?? []).includes(y.r)).map(regionAnswer);
    qs.push({
      question: `Dans quelle région du Cameroun se trouve${name.startsWith('les') ? 'nt' : ''} ${name} ?`,
      answers: [regionAnswer(x), ...distractors(regionAnswer(x), pool, 3, rnd)],
      explanation: note,
    });
  }
  qs.push(...authored([
    ['Quelle est l\'altitude du mont Cameroun, point culminant du pays ?', '4 095 m', '3 011 m', '5 895 m', '2 740 m', '> Le mont Cameroun, ou « Char des dieux », est aussi le plus haut sommet d\'Afrique de l\'Ouest et centrale.'],
    ['Quelle ville se trouve au pied du mont Cameroun ?', 'Buea', 'Bafoussam', 'Bertoua', 'Ngaoundéré', '> Buea, chef-lieu du Sud-Ouest, est construite sur les pentes du volcan.'],
    ['Quel est le deuxième sommet du Cameroun ?', 'Le mont Oku', 'Le mont Cameroun', 'Le mont Kilimandjaro', 'Le mont Manengouba', '> Le mont Oku (3 011 m) se trouve dans le Nord-Ouest.'],
    ['Quel type de relief occupe l\'essentiel du Sud et du Centre du Cameroun ?', 'Le plateau sud-camerounais', 'Une plaine côtière', 'Des montagnes volcaniques', 'La cuvette du lac Tchad', '> C\'est un vaste plateau couvert de forêt, d\'altitude moyenne comprise entre 500 et 800 m.'],
    ['Quelle grande plaine s\'étend autour de Garoua dans le Nord ?', 'La plaine de la Bénoué', 'La plaine côtière', 'La plaine du Logone', 'La plaine du Ntem', '> Elle se trouve entre le plateau de l\'Adamaoua et les monts Mandara.'],
    ['Quelle plaine s\'étend le long du golfe de Guinée, de Campo à la frontière du Nigeria ?', 'La plaine côtière', 'La plaine de la Bénoué', 'La cuvette tchadienne', 'Le plateau de l\'Adamaoua', '> Elle est basse, chaude, très humide et couverte en partie de mangrove.'],
    ['Comment appelle-t-on la chaîne de reliefs volcaniques qui va du golfe de Guinée au lac Tchad ?', 'La ligne du Cameroun', 'La vallée du Rift', 'La chaîne de l\'Atlas', 'La dorsale guinéenne', '> Elle comprend le mont Cameroun, le Manengouba, les Bamboutos, l\'Oku et se prolonge en mer par les îles de Bioko et São Tomé.'],
    ['En quelles années le mont Cameroun est-il entré en éruption à la fin du XX<sup>e</sup> siècle et au début du XXI<sup>e</sup> ?', 'En 1999 et en 2000', 'En 1960 et en 1961', 'En 1986 et en 1987', 'En 2015 et en 2016', '> Des coulées de lave sont descendues vers la mer et vers Buea.'],
    ['Quelle région forme la partie la plus basse du nord du Cameroun, autour du lac Tchad ?', 'La cuvette tchadienne', 'Le plateau de l\'Adamaoua', 'Les hautes terres de l\'Ouest', 'Le plateau sud-camerounais', '> C\'est une plaine très plate, inondée en partie à la saison des pluies : les yaérés.'],
    ['Pourquoi les hautes terres de l\'Ouest sont-elles très peuplées ?', 'Leurs sols volcaniques sont fertiles et leur climat est frais', 'Elles sont couvertes de désert', 'Elles possèdent de grands ports', 'Elles n\'ont jamais de pluie', '> Les sols volcaniques et l\'altitude favorisent l\'agriculture (café, maraîchage).'],
  ]));
  return qs;
}

// Authored banks for the themes that are not tables.
const CLIMATE = authored([
  ['Combien de saisons compte le climat équatorial de type guinéen, dans le sud du Cameroun ?', 'Quatre : deux saisons sèches et deux saisons des pluies', 'Deux : une saison sèche et une saison des pluies', 'Une seule saison des pluies toute l\'année', 'Trois saisons sèches', '> C\'est le climat de Yaoundé, d\'Ebolowa et de Bertoua.'],
  ['Quel climat règne à Douala et sur la côte au pied du mont Cameroun ?', 'Un climat équatorial de type camerounien, très pluvieux', 'Un climat soudano-sahélien', 'Un climat désertique', 'Un climat méditerranéen', '> Il a une seule longue saison des pluies et des totaux annuels très élevés.'],
  ['Quel climat règne sur le plateau de l\'Adamaoua et dans la région du Nord ?', 'Le climat tropical de type soudanien', 'Le climat équatorial guinéen', 'Le climat désertique', 'Le climat polaire', '> Il comprend une saison des pluies et une saison sèche de plusieurs mois.'],
  ['Quelle végétation couvre l\'essentiel du Sud et de l\'Est du Cameroun ?', 'La forêt dense humide', 'La steppe', 'La savane arbustive', 'La toundra', '> Elle fait partie de la grande forêt du bassin du Congo.'],
  ['Quelle végétation pousse sur les côtes vaseuses des estuaires, autour de Douala ?', 'La mangrove', 'La steppe', 'La forêt claire', 'La prairie d\'altitude', '> Les palétuviers de la mangrove supportent l\'eau salée et les marées.'],
  ['Quelle végétation domine dans l\'Extrême-Nord ?', 'La steppe et la savane à épineux', 'La forêt dense', 'La mangrove', 'La forêt de montagne', '> Les pluies y sont faibles et la saison sèche longue.'],
  ['Quelle végétation couvre le plateau de l\'Adamaoua ?', 'La savane', 'La mangrove', 'La forêt dense', 'La steppe désertique', '> Ses pâturages attirent les éleveurs de bovins.'],
  ['Comment évoluent les pluies du sud au nord du Cameroun ?', 'Elles diminuent', 'Elles augmentent', 'Elles restent les mêmes', 'Elles disparaissent au centre puis reviennent', '> On passe de la forêt humide du Sud à la steppe de l\'Extrême-Nord.'],
  ['Pourquoi fait-il plus frais à Dschang qu\'à Douala ?', 'Dschang est en altitude', 'Dschang est au bord de la mer', 'Dschang est plus au sud', 'Dschang reçoit l\'harmattan toute l\'année', '> La température baisse d\'environ 0,6 °C tous les 100 m d\'altitude.'],
  ['Quel vent sec et poussiéreux souffle sur le nord du Cameroun pendant la saison sèche ?', "L'harmattan", 'La mousson', 'Le mistral', 'Le blizzard', '> Il vient du Sahara, du nord-est.'],
  ['Quel vent apporte la pluie au Cameroun ?', 'La mousson, venue de l\'océan Atlantique', "L'harmattan, venu du Sahara", 'Le mistral, venu d\'Europe', 'Le sirocco, venu d\'Arabie', '> La mousson est chargée de l\'humidité du golfe de Guinée.'],
  ['Pourquoi dit-on que le Cameroun est une « Afrique en miniature » ?', 'Il rassemble presque tous les milieux naturels et climats de l\'Afrique', 'Il est le plus petit pays d\'Afrique', 'Il a la forme de l\'Afrique', 'Il est situé au centre exact du continent', '> Du Sud forestier au Nord sahélien, en passant par les montagnes et la côte, on y retrouve la diversité africaine.'],
  ['Entre quelles latitudes approximatives s\'étend le Cameroun ?', 'Entre 2° et 13° de latitude Nord', 'Entre 2° et 13° de latitude Sud', 'Entre 20° et 30° de latitude Nord', 'De part et d\'autre de l\'équateur', '> Tout le territoire est dans l\'hémisphère Nord, d\'où un allongement du sud au nord d\'environ 1 200 km.'],
  ['Quelle est la superficie approximative du Cameroun ?', 'Environ 475 000 km²', 'Environ 47 500 km²', 'Environ 4 750 000 km²', 'Environ 1 000 000 km²', '> Le Cameroun couvre environ 475 440 km².'],
  ['Quelle forme a le territoire camerounais ?', 'Celle d\'un triangle allongé du sud au nord', 'Celle d\'un carré', 'Celle d\'un cercle', 'Celle d\'une île', '> Le territoire s\'étire jusqu\'au lac Tchad, en pointe vers le nord.'],
  ['Quel parc national du Nord du Cameroun est connu pour sa faune de savane ?', 'Le parc national de la Bénoué', 'Le parc national de Korup', 'La réserve du Dja', 'Le parc national de Campo-Ma\'an', '> Korup, le Dja et Campo-Ma\'an sont des aires protégées de forêt.'],
  ['Quelle réserve de forêt de l\'Est et du Sud du Cameroun est inscrite au patrimoine mondial de l\'UNESCO ?', 'La réserve de faune du Dja', 'Le parc national de Waza', 'Le parc national de la Bénoué', 'Le parc national de Campo-Ma\'an', '> Elle a été inscrite en 1987 ; elle est presque entourée par la rivière Dja.'],
  ['Dans quelle région se trouve le parc national de Waza ?', "L'Extrême-Nord", 'Le Sud', "L'Est", 'Le Littoral', '> C\'est un parc de savane sèche, connu pour ses éléphants et ses girafes.'],
]);

const POPULATION = authored([
  ['Quelles sont les langues officielles du Cameroun ?', 'Le français et l\'anglais', 'Le français et l\'arabe', 'L\'anglais et le pidgin', 'Le français et l\'allemand', '> La Constitution fait du français et de l\'anglais deux langues officielles d\'égale valeur.'],
  ['Quelles sont les deux plus grandes villes du Cameroun ?', 'Douala et Yaoundé', 'Garoua et Maroua', 'Bafoussam et Bamenda', 'Kribi et Limbé', '> Chacune dépasse largement le million d\'habitants.'],
  ['Laquelle de ces régions est la moins densément peuplée ?', "L'Est", "L'Ouest", 'Le Littoral', 'Le Nord-Ouest', '> L\'Est est vaste et couvert de forêt.'],
  ['Laquelle de ces régions a une forte densité de population ?', "L'Ouest", "L'Est", 'Le Sud', "L'Adamaoua", '> Les hautes terres fertiles de l\'Ouest sont parmi les plus peuplées du pays.'],
  ['Quel organisme est chargé des recensements de la population au Cameroun ?', 'Le BUCREP', 'La BEAC', 'La SODECOTON', 'CAMTEL', '> Le Bureau central des recensements et des études de population a conduit le recensement de 2005.'],
  ['En quelle année a eu lieu le troisième recensement général de la population du Cameroun ?', '2005', '1976', '1987', '1960', '> Les recensements généraux ont eu lieu en 1976, 1987 et 2005.'],
  ['Quelle est une caractéristique de la population camerounaise ?', 'Elle est jeune : la majorité a moins de 25 ans', 'Elle est surtout âgée', 'Elle diminue chaque année', 'Elle vit surtout dans l\'Est', '> La forte natalité explique cette jeunesse.'],
  ['Combien de groupes ethniques compte-t-on environ au Cameroun ?', 'Plus de 200', 'Moins de 10', 'Exactement 10', 'Environ 20', '> Cette diversité est une richesse culturelle : Bantous, Semi-Bantous, Soudanais, etc.'],
  ['Quelle est la principale cause de la croissance rapide de Douala et Yaoundé ?', "L'exode rural", 'La baisse de la natalité', 'Le départ des citadins vers les campagnes', 'La disparition des emplois urbains', '> Les jeunes ruraux viennent y chercher du travail et des services.'],
  ['Quelles sont deux conséquences de la croissance rapide des villes camerounaises ?', 'Quartiers spontanés et embouteillages', 'Fin du chômage et des inondations', 'Baisse des prix et du nombre d\'habitants', 'Disparition des marchés et des écoles', '> Les équipements (eau, routes, logements) ne suivent pas la croissance.'],
  ['Dans quelle région vivent surtout les populations pygmées (Baka) ?', "Dans l'Est et le Sud forestiers", "Dans l'Extrême-Nord", 'Sur le plateau de l\'Adamaoua', 'Dans les hautes terres de l\'Ouest', '> Ils vivent traditionnellement de la chasse et de la cueillette en forêt.'],
  ['Quel peuple d\'éleveurs est très présent dans l\'Adamaoua et le Nord ?', 'Les Peuls (Foulbé)', 'Les Baka', 'Les Douala', 'Les Bassa', '> Les Peuls pratiquent l\'élevage bovin, parfois en transhumance.'],
  ['Comment appelle-t-on le déplacement saisonnier des éleveurs et de leurs troupeaux à la recherche de pâturages ?', 'La transhumance', "L'exode rural", 'La migration pendulaire', "L'émigration", '> Pendant la saison sèche, les troupeaux descendent vers les zones où il reste de l\'herbe et de l\'eau.'],
  ['Quelle religion est très répandue dans le Nord et l\'Extrême-Nord du Cameroun ?', "L'islam", 'Le bouddhisme', "L'hindouisme", 'Le shintoïsme', '> Le christianisme domine dans le Sud ; les religions traditionnelles restent présentes.'],
  ['Comment appelle-t-on la partie de la population qui a un emploi ou en cherche un ?', 'La population active', 'La population rurale', 'La population urbaine', 'La population scolaire', '> Au Cameroun, une grande part des actifs travaille dans l\'agriculture et le secteur informel.'],
  ['Que désigne le secteur informel ?', 'Les activités non déclarées à l\'État', 'Les grandes entreprises publiques', 'Les ministères', 'Les banques', '> Vendeurs ambulants, « benskineurs », petits ateliers : il fait vivre une grande partie des citadins.'],
]);

// Crops and where they grow: [product, answer zone, wrong zones].
const CROPS = [
  ['le cacao', 'Le Centre, le Sud, l\'Est et le Sud-Ouest', ['L\'Extrême-Nord et le Nord', 'Le Nord et l\'Adamaoua', 'Uniquement l\'Extrême-Nord'], 'Le cacaoyer a besoin de chaleur, d\'humidité et d\'ombre : c\'est une culture de la zone forestière.'],
  ['le coton', 'Le Nord et l\'Extrême-Nord', ['Le Centre et le Sud', 'Le Littoral et le Sud-Ouest', "L'Est et le Sud"], 'Le coton aime une saison sèche marquée ; il est encadré par la SODECOTON.'],
  ['le café arabica', 'Les hautes terres de l\'Ouest et du Nord-Ouest', ['Les plaines du Nord', 'La côte du Littoral', 'La cuvette du lac Tchad'], 'L\'arabica demande de l\'altitude et de la fraîcheur.'],
  ['la banane d\'exportation', 'Le Littoral (Moungo) et le Sud-Ouest (Fako)', ['L\'Extrême-Nord', 'Le plateau de l\'Adamaoua', 'Le Nord'], 'Les sols volcaniques et la proximité des ports favorisent les bananeraies.'],
  ['le palmier à huile', 'Les régions côtières et forestières du Sud', ['L\'Extrême-Nord', 'Le plateau de l\'Adamaoua', 'Les monts Mandara'], 'Le palmier à huile demande un climat chaud et humide.'],
  ['le mil et le sorgho', 'Le Nord et l\'Extrême-Nord', ['Le Sud forestier', 'Le Littoral', 'Le Sud-Ouest'], 'Ces céréales résistent à la sécheresse.'],
  ['la canne à sucre industrielle', 'Mbandjock et Nkoteng, dans le Centre', ['Maroua, dans l\'Extrême-Nord', 'Kribi, dans le Sud', 'Bamenda, dans le Nord-Ouest'], 'La SOSUCAM y exploite des plantations et des sucreries.'],
  ['le thé', 'Les hauts plateaux de l\'Ouest et du Nord-Ouest (Djuttitsa, Ndu)', ['La plaine côtière', 'La cuvette tchadienne', 'La forêt de l\'Est'], 'Le théier demande de l\'altitude et de l\'humidité.'],
  ['l\'hévéa', 'Le Sud et le Sud-Ouest', ['L\'Extrême-Nord', 'L\'Adamaoua', 'Le Nord'], 'L\'hévéa, arbre à caoutchouc, pousse en climat équatorial (HEVECAM à Niété, CDC dans le Sud-Ouest).'],
  ['l\'oignon', 'L\'Extrême-Nord', ['Le Sud', 'Le Littoral', "L'Est"], 'Il est cultivé en saison sèche, souvent avec irrigation.'],
];

function cropQuestions() {
  return CROPS.map(([p, right, wrong, note]) => ({
    question: `Dans quelle partie du Cameroun cultive-t-on surtout ${p} ?`,
    answers: [right, ...wrong],
    explanation: note,
  }));
}

const AGRI = authored([
  ['Quelle est la différence entre culture vivrière et culture de rente ?', 'La culture vivrière nourrit la famille ; la culture de rente est vendue, souvent exportée', 'La culture vivrière est exportée ; la culture de rente est consommée sur place', 'Il n\'y a aucune différence', 'La culture de rente est toujours du manioc', '> Manioc, macabo, maïs sont vivriers ; cacao, café, coton sont des cultures de rente.'],
  ['Laquelle de ces cultures est une culture vivrière ?', 'Le manioc', 'Le cacao', 'Le coton', "L'hévéa", '> Le manioc est une base de l\'alimentation dans le Sud.'],
  ['Quelle région est le principal bassin d\'élevage bovin du Cameroun ?', "L'Adamaoua", 'Le Littoral', 'Le Centre', 'Le Sud', '> Le plateau est sain pour le bétail : l\'altitude limite la mouche tsé-tsé.'],
  ['Pourquoi l\'élevage bovin est-il difficile dans le Sud forestier ?', 'À cause de la mouche tsé-tsé et du manque de pâturages', 'Parce qu\'il fait trop froid', 'Parce qu\'il ne pleut jamais', 'Parce que la loi l\'interdit', '> La mouche tsé-tsé transmet la trypanosomiase au bétail.'],
  ['Où se pratique surtout la pêche maritime au Cameroun ?', 'Sur la côte du Littoral, du Sud et du Sud-Ouest', 'Sur le plateau de l\'Adamaoua', 'Dans les monts Mandara', 'Dans la forêt de l\'Est', '> Limbé, Kribi et Douala sont des ports de pêche.'],
  ['Quel est le rôle de la SODECOTON ?', 'Encadrer la culture du coton et l\'égrener', 'Raffiner le pétrole', 'Produire de l\'aluminium', 'Gérer le chemin de fer', '> Son siège est à Garoua.'],
  ['Quelle ressource de la forêt du Sud et de l\'Est est exportée en grande quantité ?', 'Le bois', 'Le coton', 'L\'oignon', 'Le mil', '> Les grumes et les bois sciés partent surtout par le port de Douala.'],
  ['Quel problème l\'exploitation forestière excessive cause-t-elle ?', 'La déforestation', 'La désertification de la mer', 'L\'augmentation des pluies', 'La disparition des villes', '> Elle menace la biodiversité et les populations qui vivent de la forêt.'],
  ['Quel est un problème majeur de l\'agriculture camerounaise ?', 'Des outils rudimentaires et un accès difficile au crédit', 'Un excès de tracteurs', 'L\'absence totale de terres', 'Le gel des récoltes', '> La houe et la machette restent les outils de la plupart des paysans.'],
  ['Que désigne l\'agro-industrie ?', 'Des entreprises qui produisent et transforment des produits agricoles à grande échelle', 'Un petit jardin de case', 'La cueillette en forêt', 'La pêche artisanale', '> Exemples : CDC, SOSUCAM, SOCAPALM, HEVECAM.'],
]);

// Companies with one main activity each: [company, what, where].
const COMPANIES = [
  ['ALUCAM', "la production d'aluminium", 'Édéa'],
  ['la SONARA', 'le raffinage du pétrole', 'Limbé'],
  ['la SODECOTON', "l'encadrement de la culture du coton et son égrenage", 'Garoua'],
  ['la SOSUCAM', 'la production de sucre de canne', 'Mbandjock'],
  ['HEVECAM', 'la production de caoutchouc naturel (hévéa)', 'Niété'],
  ['la SOCAPALM', "la production d'huile de palme", 'Douala'],
];

function companyQuestions(rnd) {
  const what = COMPANIES.map((c) => c[1]);
  return COMPANIES.map(([c, w]) => ({
    question: `Quelle est l'activité principale ${c === 'HEVECAM' ? "d'HEVECAM" : deName(c)} ?`,
    answers: [capFirst(w), ...distractors(w, what, 3, rnd).map(capFirst)],
    explanation: `${capFirst(c)} a pour activité principale ${w}.`,
  }));
}

const INDUSTRY = authored([
  ['Quelle ville est la première ville industrielle du Cameroun ?', 'Douala', 'Maroua', 'Bertoua', 'Ebolowa', '> Elle concentre la plupart des usines grâce à son port.'],
  ['Quelle matière première ALUCAM importe-t-elle pour produire l\'aluminium ?', "L'alumine (tirée de la bauxite)", 'Le cacao', 'Le pétrole brut', 'Le coton', '> L\'électrolyse de l\'alumine demande beaucoup d\'électricité, fournie par les barrages de la Sanaga.'],
  ['Quelle est la principale source d\'électricité du Cameroun ?', "L'hydroélectricité", "L'énergie nucléaire", 'Le charbon', "L'énergie éolienne", '> Les barrages de la Sanaga (Édéa, Song Loulou, Nachtigal) en fournissent une grande part.'],
  ['Quel est le rôle du barrage de Lom Pangar ?', 'Régulariser le débit de la Sanaga et produire de l\'électricité', 'Irriguer le Sahara', 'Alimenter le lac Tchad', 'Servir de port', '> Il retient l\'eau du Lom pendant la saison des pluies et la relâche en saison sèche.'],
  ['Dans quelle zone le Cameroun exploite-t-il surtout son pétrole ?', 'En mer, dans le golfe de Guinée (Rio del Rey, bassin de Douala-Kribi)', 'Dans l\'Extrême-Nord', 'Sur le plateau de l\'Adamaoua', 'Dans les monts Mandara', '> La production est surtout offshore, près de la frontière nigériane et au large de la côte.'],
  ['Quel oléoduc relie les champs pétroliers de Doba (Tchad) à la côte camerounaise ?', "L'oléoduc Tchad–Cameroun, jusqu'à Kribi", "L'oléoduc Douala–Garoua", 'Le Transcamerounais', "L'oléoduc Lagos–Douala", '> Mis en service en 2003, il mesure plus de 1 000 km et aboutit au large de Kribi.'],
  ['Quel gisement de fer, situé près de la frontière avec le Congo, est souvent cité pour un grand projet minier ?', 'Mbalam', 'Lagdo', 'Waza', 'Nyos', '> Le projet prévoit d\'exporter le minerai par le port en eau profonde de Kribi.'],
  ['Près de quelle ville se trouve une grande centrale thermique à gaz ?', 'Kribi', 'Maroua', 'Bamenda', 'Bertoua', '> Elle utilise le gaz naturel extrait au large de la côte.'],
  ['Quel est un obstacle au développement de l\'industrie au Cameroun ?', "Le coût et l'insuffisance de l'énergie électrique", 'L\'absence de matières premières', 'L\'absence de main-d\'œuvre', 'L\'absence totale de marché', '> Les délestages et le coût de l\'électricité pèsent sur les entreprises.'],
  ['Que transforme une industrie agroalimentaire ?', 'Des produits agricoles en aliments et boissons', 'Du minerai en métal', 'Du pétrole en essence', 'Du bois en papier uniquement', '> Brasseries, huileries, sucreries et chocolateries en font partie.'],
]);

const TRANSPORT = authored([
  ['Quelles villes relie le Transcamerounais ?', 'Douala, Yaoundé et Ngaoundéré', 'Douala, Bafoussam et Bamenda', 'Kribi, Ebolowa et Ambam', 'Garoua, Maroua et Kousséri', '> La voie ferrée part du port de Douala et s\'arrête à Ngaoundéré.'],
  ['Quelle entreprise exploite le chemin de fer camerounais ?', 'Camrail', 'CAMTEL', 'ALUCAM', 'La SONARA', '> Camrail transporte voyageurs, bois, carburant et conteneurs.'],
  ['Pourquoi le port de Douala est-il important pour le Tchad et la Centrafrique ?', 'Ces pays n\'ont pas de littoral et y font passer leurs marchandises', 'Ils y pêchent la baleine', 'Ils y ont leur capitale', 'Ils y produisent leur électricité', '> Les marchandises continuent par le rail jusqu\'à Ngaoundéré puis par la route.'],
  ['Quels sont les principaux aéroports internationaux du Cameroun ?', 'Douala, Yaoundé-Nsimalen et Garoua', 'Kribi, Limbé et Buea', 'Bertoua, Ebolowa et Bafia', 'Mora, Kaélé et Yagoua', '> Ils relient le pays à l\'Afrique et au reste du monde.'],
  ['Quel est le mode de transport le plus utilisé à l\'intérieur du Cameroun ?', 'La route', 'Le bateau', "L'avion", 'Le rail', '> La route assure l\'essentiel du transport des personnes et des marchandises.'],
  ['Quel est l\'avantage du port de Kribi ?', 'Ses eaux profondes accueillent de très grands navires', 'Il est situé sur un fleuve du Nord', 'Il est réservé aux pirogues', 'Il est gelé en hiver', '> Le port de Douala, au fond de l\'estuaire du Wouri, doit être dragué sans cesse.'],
  ['Pourquoi le port fluvial de Garoua n\'est-il utilisable qu\'une partie de l\'année ?', 'La Bénoué n\'est navigable qu\'en saison des pluies', 'La Bénoué gèle en saison sèche', 'Le port est fermé par la loi', 'La mer est trop loin', '> En saison sèche, le niveau du fleuve est trop bas.'],
  ['Quelle ville est un important carrefour routier et ferroviaire entre le Sud et le Nord ?', 'Ngaoundéré', 'Kribi', 'Limbé', 'Ebolowa', '> Terminus du Transcamerounais, elle relaie le trafic vers Garoua, le Tchad et la Centrafrique.'],
  ['Quel est un problème des routes camerounaises ?', 'Beaucoup de routes en terre deviennent impraticables en saison des pluies', 'Il y a trop d\'autoroutes', 'Elles sont toutes gelées', 'Elles sont interdites aux camions', '> Le bitumage progresse mais reste insuffisant.'],
  ['Quel pays voisin est relié au Cameroun par la route Douala–Bangui ?', 'La Centrafrique', 'Le Gabon', 'Le Nigeria', 'La Guinée équatoriale', '> Ce corridor passe par Bertoua et Garoua-Boulaï.'],
  ['Quelle est la principale entreprise publique de télécommunications du Cameroun ?', 'CAMTEL', 'Camrail', 'ALUCAM', 'La SODECOTON', '> La fibre optique relie les grandes villes et le pays aux câbles sous-marins.'],
]);

// CEMAC member states and capitals.
const CEMAC_STATES = [['Cameroun', 'Yaoundé'], ['Centrafrique', 'Bangui'], ['Congo', 'Brazzaville'], ['Gabon', 'Libreville'], ['Guinée équatoriale', 'Malabo'], ['Tchad', "N'Djamena"]];
const CEMAC = authored([
  ['Combien de pays sont membres de la CEMAC ?', '6', '5', '8', '15', '> Cameroun, Centrafrique, Congo, Gabon, Guinée équatoriale et Tchad.'],
  ['Que signifie le sigle CEMAC ?', "Communauté économique et monétaire de l'Afrique centrale", "Commission économique des marchés de l'Afrique centrale", "Communauté des États membres de l'Afrique du Centre", "Conseil économique et monétaire de l'Afrique du Cameroun", '> Elle a succédé à l\'UDEAC.'],
  ['En quelle année le traité créant la CEMAC a-t-il été signé ?', '1994', '1960', '1975', '2002', '> Il a été signé à N\'Djamena en mars 1994.'],
  ['Quelle organisation régionale la CEMAC a-t-elle remplacée ?', "L'UDEAC", 'La CEDEAO', "L'UEMOA", 'La SADC', '> L\'UDEAC (Union douanière et économique de l\'Afrique centrale) datait de 1964.'],
  ['Dans quelle ville se trouve le siège de la Commission de la CEMAC ?', 'Bangui', 'Yaoundé', 'Libreville', 'Douala', '> Bangui, capitale de la Centrafrique, accueille la Commission ; la BEAC est à Yaoundé.'],
  ['Où se trouve le siège de la BEAC, la banque centrale des pays de la CEMAC ?', 'Yaoundé', 'Bangui', 'Malabo', "N'Djamena", '> La BEAC émet le franc CFA d\'Afrique centrale.'],
  ['Quelle est la monnaie commune des pays de la CEMAC ?', 'Le franc CFA', 'Le naira', 'Le dollar', 'Le dinar', '> Le franc CFA d\'Afrique centrale a une parité fixe avec l\'euro.'],
  ['Lequel de ces pays n\'est pas membre de la CEMAC ?', 'Le Nigeria', 'Le Gabon', 'Le Tchad', 'Le Congo', '> Le Nigeria est membre de la CEDEAO.'],
  ['Quel est un objectif de la CEMAC ?', 'La libre circulation des personnes et des biens entre ses membres', 'Supprimer les frontières avec l\'Europe', 'Créer une armée mondiale', 'Imposer une langue unique', '> Elle vise un marché commun en Afrique centrale.'],
  ['Quel pays de la CEMAC est un archipel et un territoire continental à la fois ?', 'La Guinée équatoriale', 'Le Tchad', 'La Centrafrique', 'Le Congo', '> Une partie du pays est continentale (Río Muni) ; l\'île de Bioko porte la ville de Malabo.'],
  ['Quels pays de la CEMAC n\'ont pas d\'accès à la mer ?', 'Le Tchad et la Centrafrique', 'Le Gabon et le Congo', 'Le Cameroun et la Guinée équatoriale', 'Le Congo et le Tchad', '> Ils dépendent des ports voisins, surtout Douala.'],
  ['Quelle organisation plus large regroupe les États d\'Afrique centrale, dont ceux de la CEMAC ?', 'La CEEAC', 'La CEDEAO', 'La SADC', "L'UMA", '> La CEEAC (Communauté économique des États de l\'Afrique centrale) a son siège à Libreville.'],
  ['Quel problème freine l\'intégration dans la CEMAC ?', 'Le mauvais état des routes entre les pays et les tracasseries aux frontières', 'L\'absence de monnaie commune', 'Le trop grand nombre de chemins de fer', 'La neige', '> Les échanges entre pays membres restent faibles.'],
]);

function cemacQuestions(rnd) {
  // Equatorial Guinea is moving its capital from Malabo to Ciudad de la Paz: no question on it.
  return CEMAC_STATES.filter(([c]) => c !== 'Cameroun' && c !== 'Guinée équatoriale').map(([c, cap]) => ({
    question: `Quelle est la capitale de ce pays de la CEMAC : ${c} ?`,
    answers: [cap, ...distractors(cap, [...CEMAC_STATES.map((s) => s[1]), 'Kinshasa', 'Douala', 'Abuja'], 3, rnd)],
    explanation: `${cap} est la capitale du pays ${c === 'Congo' ? 'Congo (Brazzaville), à ne pas confondre avec la RD Congo (Kinshasa)' : c}.`,
  }));
}

const PREMIERE_ECO = authored([
  ['Quel est le secteur qui emploie la majorité des actifs camerounais ?', 'Le secteur primaire (agriculture, élevage, pêche)', 'Le secteur secondaire', 'Le secteur quaternaire', 'L\'industrie lourde', '> L\'agriculture reste la première activité, surtout en milieu rural.'],
  ['À quel secteur appartiennent les banques, le commerce et les transports ?', 'Le secteur tertiaire', 'Le secteur primaire', 'Le secteur secondaire', 'Le secteur informel uniquement', '> Le tertiaire regroupe les services.'],
  ['À quel secteur appartient une usine de transformation du cacao ?', 'Le secteur secondaire', 'Le secteur primaire', 'Le secteur tertiaire', 'Le secteur quaternaire', '> Le secondaire transforme les matières premières.'],
  ['Quelle est la principale ville portuaire et industrielle du Cameroun ?', 'Douala', 'Yaoundé', 'Bamenda', 'Garoua', '> Elle concentre le port, les usines et les sièges de nombreuses entreprises.'],
  ['Quel est le rôle principal de Yaoundé ?', 'Capitale politique et administrative', 'Premier port du pays', 'Capitale du pétrole', 'Principale ville cotonnière', '> Elle abrite les institutions de l\'État et les ministères.'],
  ['Quels produits sont les principales exportations du Cameroun ?', 'Le pétrole brut, le bois, le cacao et le café', 'Les voitures et les avions', 'Le blé et le riz', 'Les ordinateurs', '> Le Cameroun exporte surtout des matières premières peu transformées.'],
  ['Quel est un inconvénient d\'une économie reposant sur l\'exportation de matières premières ?', 'Elle dépend des variations des cours mondiaux', 'Elle garantit des prix stables', 'Elle supprime le chômage', 'Elle ne dépend pas de l\'étranger', '> Une chute des cours du cacao ou du pétrole réduit fortement les recettes.'],
  ['Que signifie « transformer sur place » les matières premières ?', 'Les transformer dans le pays avant de les exporter', 'Les laisser pourrir', 'Les exporter sans traitement', 'Les importer d\'abord', '> Cela crée des emplois et rapporte davantage.'],
  ['Quel grand projet hydroélectrique a été construit sur la Sanaga près de Batchenga ?', 'Le barrage de Nachtigal', 'Le barrage de Lagdo', "Le barrage de Memve'ele", 'Le barrage de Mekin', '> Il se trouve dans le Centre, au nord-est de Yaoundé.'],
  ['Qu\'est-ce qu\'un pôle de développement ?', 'Un lieu qui concentre activités et emplois et entraîne sa région', 'Une zone sans habitants', 'Un parc national', 'Une frontière', '> Douala et Kribi jouent ce rôle sur la côte.'],
  ['Quel est le rôle du tourisme dans l\'économie camerounaise ?', 'Il apporte des devises et crée des emplois', 'Il est interdit', 'Il n\'a aucun effet', 'Il remplace l\'agriculture', '> Plages de Kribi et Limbé, parcs de Waza et de la Bénoué, chefferies de l\'Ouest attirent des visiteurs.'],
]);


const SITUATION = authored([
  ['Dans quelle partie de l\'Afrique se trouve le Cameroun ?', "En Afrique centrale, au fond du golfe de Guinée", "En Afrique du Nord, au bord de la Méditerranée", "En Afrique australe", "En Afrique de l'Est, au bord de l'océan Indien", '> Il fait le lien entre l\'Afrique de l\'Ouest et l\'Afrique centrale.'],
  ['Quel pays voisin du Cameroun a la plus longue frontière commune avec lui ?', 'Le Nigeria', 'Le Gabon', 'La Guinée équatoriale', 'Le Congo', '> La frontière avec le Nigeria va du golfe de Guinée au lac Tchad.'],
  ['Combien de pays ont une frontière terrestre avec le Cameroun ?', '6', '4', '8', '10', '> Nigeria, Tchad, Centrafrique, Congo, Gabon et Guinée équatoriale.'],
  ['Quelle presqu\'île, attribuée au Cameroun par la Cour internationale de justice en 2002, a été rétrocédée par le Nigeria ?', 'Bakassi', 'Cap Vert', 'Bioko', 'Manoka', '> La rétrocession s\'est faite après l\'accord de Greentree (2006) ; elle a été achevée en 2008.'],
  ['Quelle île, en face de la côte camerounaise, appartient à la Guinée équatoriale ?', 'Bioko', 'Madagascar', 'Zanzibar', 'Manoka', '> La ville de Malabo se trouve sur cette île, à une trentaine de kilomètres de la côte camerounaise.'],
  ['Environ combien de kilomètres de côtes le Cameroun possède-t-il ?', 'Environ 400 km', 'Environ 40 km', 'Environ 4 000 km', 'Aucun', '> Sa côte sur le golfe de Guinée mesure un peu plus de 400 km.'],
  ['Quelle est la distance approximative entre l\'extrême sud et l\'extrême nord du Cameroun ?', 'Environ 1 200 km', 'Environ 120 km', 'Environ 5 000 km', 'Environ 12 000 km', '> Du Ntem au lac Tchad, le pays s\'étend sur plus de 10° de latitude.'],
  ['Quel fuseau horaire le Cameroun utilise-t-il ?', 'GMT + 1 heure', 'GMT − 1 heure', 'GMT + 3 heures', 'GMT', '> Quand il est midi à Londres en hiver, il est 13 h à Yaoundé.'],
  ['Dans quel département se trouve Yaoundé ?', 'Le Mfoundi', 'Le Wouri', 'La Mifi', 'La Vina', '> Le Wouri est le département de Douala.'],
  ['Quelle ville est la capitale de la région du Sud-Ouest ?', 'Buea', 'Limbé', 'Kumba', 'Tiko', '> Limbé est le chef-lieu du département du Fako.'],
  ['Comment s\'appelle la ville anglophone la plus peuplée du Cameroun ?', 'Bamenda', 'Buea', 'Kumbo', 'Mamfe', '> Bamenda est le chef-lieu de la région du Nord-Ouest.'],
  ['Quel nom donne-t-on souvent à la ville de Yaoundé en raison de son relief ?', 'La ville aux sept collines', 'La ville des lacs', 'La ville des plaines', 'La ville des volcans', '> Le mont Mbankolo et le mont Fébé dominent la ville.'],
  ['Quelle ville est le chef-lieu de la région de l\'Adamaoua et le terminus du Transcamerounais ?', 'Ngaoundéré', 'Garoua', 'Bertoua', 'Maroua', '> Le chemin de fer y arrive depuis Douala et Yaoundé.'],
  ['Quelle ville touristique du Sud est réputée pour ses plages et les chutes de la Lobé ?', 'Kribi', 'Maroua', 'Bafoussam', 'Garoua', '> Kribi abrite aussi le port en eau profonde.'],
  ['Dans quelle ville de l\'Ouest se trouve le palais des sultans bamoun ?', 'Foumban', 'Dschang', 'Mbouda', 'Bafang', '> Foumban est le chef-lieu du département du Noun.'],
  ['Quelle ville du Littoral est un carrefour de la culture de la banane dans le Moungo ?', 'Nkongsamba', 'Yabassi', 'Édéa', 'Kribi', '> Le Moungo, aux sols volcaniques, porte de grandes bananeraies.'],
  ['Quel département du Littoral porte le nom du fleuve qui arrose Douala ?', 'Le Wouri', 'Le Nkam', 'Le Moungo', 'La Sanaga-Maritime', '> Douala est bâtie sur l\'estuaire du Wouri.'],
  ['Quelle ville de l\'Est est le principal centre de la région forestière, sur la route de Bangui ?', 'Bertoua', 'Ebolowa', 'Buea', 'Bafoussam', '> C\'est le chef-lieu de la région de l\'Est.'],
  ['Dans quelle région se trouve la ville de Garoua-Boulaï, à la frontière centrafricaine ?', "L'Est", 'Le Nord', 'Le Sud', 'Le Littoral', '> Elle est une étape importante du corridor Douala–Bangui.'],
  ['Dans quelle ville se trouve le siège de la SODECOTON ?', 'Garoua', 'Douala', 'Ebolowa', 'Bafoussam', '> Garoua est au cœur du bassin cotonnier du Nord.'],
  ['Dans quel département se trouve la ville portuaire de Kribi ?', "L'Océan", 'Le Wouri', 'Le Fako', 'La Mvila', '> L\'Océan appartient à la région du Sud.'],
  ['Quel fleuve traverse la ville d\'Édéa ?', 'La Sanaga', 'Le Wouri', 'Le Nyong', 'Le Ntem', '> Les barrages d\'Édéa et de Song Loulou sont construits sur la Sanaga.'],
  ['Quel cours d\'eau marque une partie de la frontière entre le Cameroun et le Tchad ?', 'Le Logone', 'La Sanaga', 'Le Wouri', 'Le Dja', '> Le Logone rejoint le Chari face à Kousséri.'],
  ['Quelle ville du Centre est traversée par le Nyong ?', 'Mbalmayo', 'Bafia', 'Nanga-Eboko', 'Ntui', '> Le Nyong coule d\'est en ouest vers l\'océan Atlantique.'],
  ['Quelle ville de l\'Extrême-Nord se trouve au pied des monts Mandara ?', 'Mokolo', 'Kousséri', 'Yagoua', 'Maga', '> Mokolo est le chef-lieu du Mayo-Tsanaga.'],
]);

export function topics() {
  const rnd = mulberry32(4004);
  const deps = departmentQuestions(rnd);
  const towns = townQuestions(rnd);
  const regions = regionQuestions(rnd);
  const water = waterQuestions(rnd);
  const relief = reliefQuestions(rnd);
  const crops = cropQuestions();
  const companies = companyQuestions(rnd);
  const cemacCaps = cemacQuestions(rnd);
  const P = [6, 10, 11];
  return [
    { class: 'f4', file: 'regions-et-chefs-lieux', id: 4001, topic: 'Régions: Les régions et leurs chefs-lieux', questions: regions },
    { class: 'f4', file: 'departements-et-chefs-lieux', id: 4002, topic: 'Régions: Départements et chefs-lieux de départements', questions: deps },
    { class: 'f4', file: 'situer-les-villes', id: 4003, topic: 'Régions: Situer les villes du Cameroun', questions: towns },
    { class: 'f4', file: 'relief-du-cameroun', id: 4004, topic: 'Milieu physique: Le relief du Cameroun', questions: relief },
    { class: 'f4', file: 'cours-d-eau-lacs-et-barrages', id: 4005, topic: 'Milieu physique: Cours d\'eau, lacs et barrages', questions: water },
    { class: 'f4', file: 'climats-et-vegetation-du-cameroun', id: 4006, topic: 'Milieu physique: Climats, végétation et aires protégées', questions: CLIMATE },
    { class: 'f4', file: 'population-camerounaise', id: 4007, topic: 'Population: La population camerounaise', questions: POPULATION },
    { class: 'f4', file: 'agriculture-elevage-et-peche', id: 4008, topic: 'Économie: Agriculture, élevage et forêt', questions: [...crops, ...AGRI] },
    { class: 'f4', file: 'industrie-energie-et-mines', id: 4009, topic: 'Économie: Industrie, énergie et mines', questions: [...companies, ...INDUSTRY] },
    { class: 'f4', file: 'transports-et-communications', id: 4010, topic: 'Économie: Transports et communications', questions: TRANSPORT },
    { class: 'f4', file: 'le-cameroun-dans-la-cemac', id: 4011, topic: 'CEMAC: Le Cameroun dans la CEMAC', questions: [...CEMAC, ...cemacCaps] },
    { class: 'f4', file: 'situation-et-villes', id: 4012, topic: 'Cameroun: Situation, frontières et villes', questions: SITUATION },
    { class: 'f6', classes: P, file: 'cameroun-regions-et-energie', id: 6005, topic: 'Cameroun économique: Régions, énergie et intégration', questions: [...regions.slice(0, 10), ...water.filter((q) => /barrage/.test(q.question)), ...CEMAC] },
    { class: 'f6', classes: P, file: 'cameroun-economique-secteurs', id: 6001, topic: 'Cameroun économique: Secteurs et atouts', questions: [...PREMIERE_ECO, ...INDUSTRY.slice(0, 6), ...TRANSPORT.slice(0, 6)] },
    { class: 'f6', classes: P, file: 'cameroun-economique-agriculture-et-industrie', id: 6002, topic: 'Cameroun économique: Bassins agricoles et industries', questions: [...crops, ...companies, ...AGRI.slice(2, 9)] },
  ];
}
export { REGIONS, uniq };
