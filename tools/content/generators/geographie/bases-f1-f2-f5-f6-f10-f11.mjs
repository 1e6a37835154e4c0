// Geographie: the foundations of Sixième, Cinquième and Seconde (planets,
// continents and oceans, landscapes, world rivers and mountains, climates and
// biomes, population, cities, resources) from readable tables and authored questions.

import { mulberry32, distractors, authored } from './_geo.mjs';
import { ucfirst } from '../kit/french.mjs';

export const subject = 'Geographie';

const PLANETS = ['Mercure', 'Vénus', 'la Terre', 'Mars', 'Jupiter', 'Saturne', 'Uranus', 'Neptune'];
const ORD = ['première', 'deuxième', 'troisième', 'quatrième', 'cinquième', 'sixième', 'septième', 'huitième'];
const cap = ucfirst;

function planetQuestions(rnd) {
  const qs = [];
  PLANETS.forEach((p, i) => {
    if (i === 0) return; // "la plus proche du Soleil" already asked
    qs.push({
      question: `Quelle est la ${ORD[i]} planète à partir du Soleil ?`,
      answers: [cap(p), ...distractors(cap(p), PLANETS.map(cap), 3, rnd)],
      explanation: `Dans l'ordre : Mercure, Vénus, la Terre, Mars, Jupiter, Saturne, Uranus, Neptune.`,
    });
  });
  PLANETS.forEach((p, i) => {
    const right = `La ${ORD[i]}`;
    const wrong = distractors(right, ORD.map((o) => `La ${o}`), 3, rnd);
    qs.push({
      question: `Quelle place occupe ${p === 'la Terre' ? 'la Terre' : p} dans l'ordre des planètes à partir du Soleil ?`,
      answers: [right, ...wrong],
      explanation: `Dans l'ordre : Mercure, Vénus, la Terre, Mars, Jupiter, Saturne, Uranus, Neptune.`,
    });
  });
  qs.push(...authored([
    ['Quelle planète est surnommée la « planète rouge » ?', 'Mars', 'Vénus', 'Jupiter', 'Neptune', '> Sa couleur vient des oxydes de fer de son sol.'],
    ['Quelle planète est célèbre pour ses grands anneaux visibles ?', 'Saturne', 'Mars', 'Mercure', 'La Terre', '> Ses anneaux sont faits de glace et de roches.'],
    ['Quelle est la planète la plus éloignée du Soleil ?', 'Neptune', 'Uranus', 'Pluton', 'Saturne', '> Pluton est depuis 2006 une planète naine.'],
    ['Qu\'est-ce qu\'une étoile ?', 'Un astre qui produit sa propre lumière', 'Un astre qui tourne autour d\'une planète', 'Une planète sans atmosphère', 'Un nuage de pluie', '> Le Soleil est une étoile ; les planètes ne font que renvoyer sa lumière.'],
    ['Comment appelle-t-on l\'ensemble formé par le Soleil et les astres qui tournent autour de lui ?', 'Le système solaire', 'La Voie lactée seule', 'La galaxie d\'Andromède', 'L\'atmosphère', '> Le système solaire fait partie de notre galaxie, la Voie lactée.'],
    ['Pourquoi la Terre est-elle la seule planète connue à abriter la vie ?', 'Elle a de l\'eau liquide, une atmosphère avec de l\'oxygène et des températures modérées', 'Elle est la plus grande planète', 'Elle est la plus proche du Soleil', 'Elle n\'a pas d\'atmosphère', '> Sa distance au Soleil permet à l\'eau de rester liquide.'],
    ['Combien de temps la Lune met-elle environ pour faire le tour de la Terre ?', 'Environ un mois (29,5 jours)', 'Un jour', 'Un an', 'Une heure', '> C\'est l\'origine du mot « mois ».'],
  ]));
  return qs;
}

const EARTH = authored([
  ['Combien y a-t-il de continents habités sur la Terre ?', 'Cinq : Afrique, Amérique, Asie, Europe et Océanie', 'Deux', 'Dix', 'Vingt', '> L\'Antarctique, couvert de glace, n\'a pas d\'habitants permanents.'],
  ['Quel est le plus grand océan du monde ?', "L'océan Pacifique", "L'océan Atlantique", "L'océan Indien", "L'océan Arctique", '> Il couvre environ un tiers de la surface de la Terre.'],
  ['Quel est le plus grand continent ?', "L'Asie", "L'Afrique", "L'Europe", "L'Océanie", '> L\'Asie est aussi le continent le plus peuplé.'],
  ['Sur quel continent se trouve le Cameroun ?', "L'Afrique", "L'Asie", "L'Amérique", "L'Europe", '> Le Cameroun est en Afrique centrale, au fond du golfe de Guinée.'],
  ['Quel océan sépare l\'Afrique de l\'Amérique ?', "L'océan Atlantique", "L'océan Pacifique", "L'océan Indien", "L'océan Arctique", '> Le golfe de Guinée, qui baigne le Cameroun, en fait partie.'],
  ['Quelle part de la surface de la Terre est couverte par les océans et les mers ?', 'Environ 70 %', 'Environ 10 %', 'Environ 30 %', 'Environ 95 %', '> C\'est pourquoi on appelle la Terre la « planète bleue ».'],
  ['Quel continent est couvert de glace autour du pôle Sud ?', "L'Antarctique", "L'Arctique", "L'Océanie", "L'Amérique du Sud", '> L\'Arctique, au pôle Nord, est un océan gelé, pas un continent.'],
  ['Quel océan borde l\'Inde et la côte est de l\'Afrique ?', "L'océan Indien", "L'océan Atlantique", "L'océan Pacifique", "L'océan Arctique", '> L\'océan Indien est le troisième océan par la superficie.'],
  ['Qu\'est-ce que la latitude d\'un lieu ?', 'Sa distance en degrés par rapport à l\'équateur', 'Sa distance par rapport au méridien de Greenwich', 'Son altitude', 'Sa température', '> Elle va de 0° à l\'équateur à 90° aux pôles, Nord ou Sud.'],
  ['Qu\'est-ce que la longitude d\'un lieu ?', 'Sa distance en degrés par rapport au méridien de Greenwich', 'Sa distance par rapport à l\'équateur', 'Sa hauteur au-dessus de la mer', 'Sa superficie', '> Elle va de 0° à 180°, Est ou Ouest.'],
  ['Comment appelle-t-on les demi-cercles imaginaires qui vont d\'un pôle à l\'autre ?', 'Les méridiens', 'Les parallèles', 'Les tropiques', 'Les isothermes', '> Le méridien d\'origine passe par Greenwich, près de Londres.'],
  ['Comment appelle-t-on les cercles imaginaires parallèles à l\'équateur ?', 'Les parallèles', 'Les méridiens', 'Les fuseaux', 'Les courbes de niveau', '> Les tropiques et les cercles polaires sont des parallèles particuliers.'],
  ['Quelle est la latitude de l\'équateur ?', '0°', '90°', '23° 26′', '180°', '> Les pôles sont à 90° de latitude.'],
  ['Quel parallèle se trouve à environ 23° 26′ au nord de l\'équateur ?', 'Le tropique du Cancer', 'Le tropique du Capricorne', 'Le cercle polaire arctique', 'Le méridien de Greenwich', '> Le tropique du Capricorne est à la même latitude au sud.'],
  ['Pourquoi y a-t-il des saisons sur la Terre ?', 'L\'axe de la Terre est incliné et elle tourne autour du Soleil', 'La Terre s\'approche et s\'éloigne de la Lune', 'La Terre tourne sur elle-même', 'Le Soleil s\'éteint parfois', '> L\'inclinaison change la hauteur du Soleil et la durée du jour au fil de l\'année.'],
  ['Dans quel sens la Terre tourne-t-elle sur elle-même ?', "D'ouest en est", "D'est en ouest", 'Du nord au sud', 'Du sud au nord', '> C\'est pourquoi le Soleil semble se lever à l\'est.'],
  ['Combien de jours compte une année bissextile ?', '366', '365', '360', '364', '> Elle revient tous les quatre ans et février a alors 29 jours.'],
  ['Comment appelle-t-on une représentation de la Terre sous forme de sphère ?', 'Un globe terrestre', 'Un planisphère', 'Un plan de ville', 'Un croquis', '> Le planisphère représente toute la Terre à plat.'],
]);

const PAYSAGES = authored([
  ['Qu\'est-ce qu\'un paysage ?', 'La partie d\'un espace que l\'on voit d\'un endroit', 'Une carte routière', 'Un dessin imaginaire', 'Une photographie du ciel uniquement', '> Il comprend des éléments naturels et des éléments créés par l\'homme.'],
  ['Qu\'est-ce qu\'un paysage naturel ?', 'Un paysage peu ou pas transformé par l\'homme', 'Un paysage de grande ville', 'Un paysage de plantations', 'Un paysage d\'usines', '> Une forêt primaire ou un désert sont des paysages naturels.'],
  ['Qu\'est-ce qu\'un paysage humanisé ?', 'Un paysage transformé par les activités humaines', 'Un paysage sans aucune trace de l\'homme', 'Un paysage sous la mer', 'Un paysage lunaire', '> Champs, routes, villages et villes le composent.'],
  ['Lequel de ces éléments est un élément naturel du paysage ?', 'Une rivière', 'Une route', 'Un pont', 'Une maison', '> Le relief, l\'eau, la végétation et le climat sont naturels.'],
  ['Lequel de ces éléments est un élément humain du paysage ?', 'Un champ de maïs', 'Une montagne', 'Un fleuve', 'Une forêt vierge', '> Le champ a été créé par les paysans.'],
  ['Quelles activités dominent dans un paysage rural ?', "L'agriculture et l'élevage", 'Les banques et les bureaux', 'Les grandes usines', 'Les aéroports', '> Le paysage rural est celui des campagnes.'],
  ['Qu\'est-ce qui caractérise un paysage urbain ?', 'Beaucoup d\'immeubles, de rues et d\'habitants rapprochés', 'Des champs à perte de vue', 'Une forêt dense sans route', 'Un désert de sable', '> Douala et Yaoundé offrent des paysages urbains.'],
  ['Comment appelle-t-on les différentes parties d\'un paysage vu d\'un point, du plus proche au plus lointain ?', 'Les plans : premier plan, second plan, arrière-plan', 'Les étages', 'Les chapitres', 'Les légendes', '> Pour décrire un paysage, on observe chaque plan.'],
  ['Quel paysage trouve-t-on au bord de la mer ?', 'Un paysage littoral', 'Un paysage de montagne', 'Un paysage de désert continental', 'Un paysage de savane', '> Plages, ports et mangroves en sont des éléments, comme à Kribi ou Limbé.'],
  ['Quel paysage domine dans le sud du Cameroun ?', 'La forêt dense', 'Le désert', 'La toundra', 'La steppe', '> La forêt y est toujours verte grâce aux pluies abondantes.'],
  ['Quel paysage domine dans l\'Extrême-Nord du Cameroun ?', 'La steppe et la savane sèche', 'La forêt dense', 'La mangrove', 'La forêt de montagne humide', '> Les pluies y sont faibles et la saison sèche longue.'],
  ['Qu\'est-ce qu\'un paysage de bocage ?', 'Des champs entourés de haies', 'Une ville de gratte-ciel', 'Un désert de pierres', 'Une plage de sable', '> Les haies protègent les cultures et limitent les animaux.'],
  ['Qu\'est-ce qu\'un village ?', 'Une petite agglomération rurale', 'Une très grande ville', 'Un port international', 'Un quartier d\'affaires', '> La plupart des villages vivent de l\'agriculture.'],
  ['Quelle est la différence entre une ville et un village ?', 'La ville est plus peuplée et ses habitants travaillent surtout hors de l\'agriculture', 'Le village est toujours plus grand', 'Il n\'y a aucune différence', 'La ville n\'a pas de rues', '> Commerce, administration et industrie dominent en ville.'],
  ['Pourquoi les paysages changent-ils avec le temps ?', 'Sous l\'effet de la nature et des activités humaines', 'Ils ne changent jamais', 'Uniquement à cause de la Lune', 'Uniquement à cause des étoiles', '> Défrichement, construction, érosion ou inondations les transforment.'],
  ['Quel document permet de voir un paysage d\'en haut ?', 'Une photographie aérienne', 'Un graphique de températures', 'Un tableau de nombres', 'Un texte de loi', '> Une image satellite le permet aussi.'],
  ['Qu\'est-ce qu\'une carte ?', 'Une représentation réduite et simplifiée d\'un espace vu de dessus', 'Une photographie prise de côté', 'Un dessin en relief de la Lune', 'Une liste de villes', '> Elle comporte un titre, une légende, une échelle et une orientation.'],
  ['Que représente la couleur bleue sur une carte ?', "L'eau (mers, lacs, cours d'eau)", 'Les forêts', 'Les villes', 'Les routes', '> Le vert représente souvent la végétation ou les basses terres.'],
  ['À quoi sert l\'échelle d\'une carte ?', 'À calculer les distances réelles', 'À connaître l\'heure', 'À mesurer la pluie', 'À indiquer le nord', '> Elle indique combien de fois la réalité a été réduite.'],
  ['Sur une carte, quelle échelle permet de représenter le plus de détails ?', '1/10 000', '1/1 000 000', '1/5 000 000', '1/50 000 000', '> Plus le dénominateur est petit, plus l\'échelle est grande et détaillée.'],
  ['Comment appelle-t-on le petit dessin qui indique les points cardinaux sur une carte ?', 'La rose des vents', 'La légende', 'Le titre', "L'échelle graphique", '> La rose des vents montre le nord, le sud, l\'est et l\'ouest.'],
  ['Quel astre permet de s\'orienter la nuit dans l\'hémisphère Nord ?', "L'étoile Polaire", 'La Lune', 'Mars', 'Le Soleil', '> Elle indique approximativement la direction du nord.'],
]);

// World rivers: [river, continent, where it ends].
const WORLD_RIVERS = [
  ["l'Amazone", "L'Amérique du Sud", "L'océan Atlantique", "C'est le fleuve au plus grand débit du monde."],
  ['le Mississippi', "L'Amérique du Nord", 'Le golfe du Mexique', 'Il draine le centre des États-Unis.'],
  ['le Yangzi (Yangtsé)', "L'Asie", 'La mer de Chine orientale', 'C\'est le plus long fleuve d\'Asie ; il traverse la Chine.'],
  ['le Gange', "L'Asie", 'Le golfe du Bengale', 'C\'est un fleuve sacré de l\'Inde.'],
  ['le Danube', "L'Europe", 'La mer Noire', 'Il traverse plusieurs capitales d\'Europe centrale.'],
  ['le Rhin', "L'Europe", 'La mer du Nord', 'Il passe en Suisse, en Allemagne et aux Pays-Bas.'],
  ['la Volga', "L'Europe", 'La mer Caspienne', 'C\'est le plus long fleuve d\'Europe.'],
  ['le Nil', "L'Afrique", 'La mer Méditerranée', 'C\'est le plus long fleuve d\'Afrique.'],
  ['le Congo', "L'Afrique", "L'océan Atlantique", 'Il a le plus grand débit d\'Afrique.'],
  ['le Murray', "L'Océanie", "L'océan Indien", 'C\'est le principal fleuve d\'Australie.'],
];
const CONTINENTS = ["L'Afrique", "L'Amérique du Nord", "L'Amérique du Sud", "L'Asie", "L'Europe", "L'Océanie"];
// Mountain ranges: [range, continent, note].
const RANGES = [
  ["l'Himalaya", "L'Asie", "Il porte l'Everest, le plus haut sommet du monde."],
  ['les Andes', "L'Amérique du Sud", 'Elles longent la côte pacifique sur plus de 7 000 km.'],
  ['les Rocheuses', "L'Amérique du Nord", 'Elles dominent l\'ouest des États-Unis et du Canada.'],
  ['les Alpes', "L'Europe", 'Elles portent le mont Blanc.'],
  ["l'Atlas", "L'Afrique", 'Il s\'étend au Maroc, en Algérie et en Tunisie.'],
  ["l'Oural", "L'Europe", 'Il marque la limite entre l\'Europe et l\'Asie, en Russie.'],
  ['les Appalaches', "L'Amérique du Nord", 'Ce sont des montagnes anciennes et usées de l\'est des États-Unis.'],
  ['le Drakensberg', "L'Afrique", 'Il borde l\'Afrique du Sud à l\'est.'],
];

function worldQuestions(rnd) {
  const rivers = [];
  for (const [r, c, end, note] of WORLD_RIVERS) {
    rivers.push({ question: `Sur quel continent coule ${r} ?`, answers: [c, ...distractors(c, CONTINENTS, 3, rnd)], explanation: note });
    if (r !== 'le Nil' && r !== 'le Congo' && r !== 'le Murray') {
      // A sea or gulf lies within an ocean: then no ocean is offered as a wrong choice.
      const ends = WORLD_RIVERS.map((x) => x[2]).filter((e) => /^L'océan/.test(end) || !/^L'océan/.test(e));
      rivers.push({ question: `Où se jette ${r} ?`, answers: [end, ...distractors(end, ends, 3, rnd)], explanation: `${cap(r)} se jette dans ${end[0].toLowerCase()}${end.slice(1)}.` });
    }
  }
  // The Oural is the Europe–Asia limit: Asia cannot be a wrong choice for it.
  const ranges = RANGES.map(([r, c, note]) => ({ question: `Sur quel continent se trouve${r.startsWith('les') ? 'nt' : ''} ${r} ?`, answers: [c, ...distractors(c, CONTINENTS.filter((x) => !(r === "l'Oural" && x === "L'Asie")), 3, rnd)], explanation: note }));
  return { rivers, ranges };
}

const HYDRO = authored([
  ['Qu\'est-ce qu\'un fleuve ?', 'Un cours d\'eau qui se jette dans la mer ou l\'océan', 'Un cours d\'eau qui se jette dans un autre cours d\'eau', 'Un lac salé', 'Une source', '> La Sanaga est un fleuve : elle se jette dans l\'Atlantique.'],
  ['Qu\'est-ce qu\'un affluent ?', 'Un cours d\'eau qui se jette dans un autre cours d\'eau', 'Un cours d\'eau qui se jette dans la mer', 'Une chute d\'eau', 'Un lac artificiel', '> Le Mbam est un affluent de la Sanaga.'],
  ['Comment appelle-t-on l\'endroit où un cours d\'eau prend naissance ?', 'La source', "L'embouchure", 'Le delta', 'Le confluent', '> Beaucoup de cours d\'eau camerounais naissent sur l\'Adamaoua.'],
  ['Comment appelle-t-on l\'endroit où un cours d\'eau se jette dans la mer ?', "L'embouchure", 'La source', 'Le lit', 'Le méandre', '> L\'embouchure peut être un estuaire ou un delta.'],
  ['Comment appelle-t-on le lieu où deux cours d\'eau se rejoignent ?', 'Le confluent', "L'estuaire", 'La source', 'Le delta', '> Au confluent, l\'affluent rejoint le cours d\'eau principal.'],
  ['Qu\'est-ce qu\'un delta ?', 'Une embouchure divisée en plusieurs bras qui avancent dans la mer', 'Une embouchure large et unique, envahie par la marée', 'Une chute d\'eau', 'Une source chaude', '> Le Nil et le Niger forment des deltas.'],
  ['Qu\'est-ce qu\'un estuaire ?', 'Une embouchure large et unique où la marée pénètre', 'Une embouchure en plusieurs bras', 'Un lac de montagne', 'Un désert côtier', '> Douala est située sur l\'estuaire du Wouri.'],
  ['Qu\'est-ce que le débit d\'un cours d\'eau ?', 'La quantité d\'eau qui passe en un point en une seconde', 'La longueur du cours d\'eau', 'La profondeur du lac', 'La vitesse des bateaux', '> On l\'exprime en mètres cubes par seconde (m³/s).'],
  ['Comment appelle-t-on la période où un cours d\'eau a ses plus hautes eaux ?', 'La crue', "L'étiage", 'La marée basse', 'La sécheresse', '> L\'étiage est la période des basses eaux.'],
  ['Comment appelle-t-on l\'ensemble du territoire arrosé par un fleuve et ses affluents ?', 'Un bassin hydrographique (ou bassin versant)', 'Un delta', 'Un lac', 'Une plaine côtière', '> Le bassin du Congo est le deuxième du monde par la superficie.'],
  ['Comment appelle-t-on la courbe décrite par un cours d\'eau dans une plaine ?', 'Un méandre', 'Une cascade', 'Un estuaire', 'Un rapide', '> Dans une plaine, la faible pente fait serpenter le cours d\'eau.'],
  ['Quel est le fleuve au plus grand débit du monde ?', "L'Amazone", 'Le Nil', 'Le Mississippi', 'Le Congo', '> Il traverse la grande forêt d\'Amérique du Sud.'],
  ['Comment appelle-t-on l\'eau qui s\'infiltre et circule dans le sol ?', 'Les eaux souterraines (nappes phréatiques)', 'Les eaux de surface', 'Les eaux de mer', 'La vapeur d\'eau', '> On l\'atteint par des puits et des forages.'],
  ['Quelle est la plus grande mer fermée du monde ?', 'La mer Caspienne', 'La mer Méditerranée', 'La mer Rouge', 'La mer du Nord', '> Elle est bordée notamment par la Russie, le Kazakhstan et l\'Iran.'],
]);

const RELIEF = authored([
  ['Qu\'est-ce que l\'altitude ?', 'La hauteur d\'un lieu par rapport au niveau de la mer', 'La distance entre deux villes', 'La profondeur d\'un océan uniquement', 'La largeur d\'une vallée', '> Elle s\'exprime en mètres.'],
  ['Qu\'est-ce qu\'une colline ?', 'Une petite élévation aux pentes douces', 'Une très haute montagne', 'Une vallée profonde', 'Une étendue d\'eau', '> Yaoundé est appelée la « ville aux sept collines ».'],
  ['Qu\'est-ce qu\'un massif montagneux ?', 'Un ensemble de montagnes groupées', 'Une seule colline isolée', 'Une plaine', 'Un fleuve', '> Les monts Mandara forment un massif.'],
  ['Comment appelle-t-on l\'ouverture d\'un volcan par laquelle sortent les laves ?', 'Le cratère', 'Le versant', 'La vallée', 'Le delta', '> Après une éruption, la lave refroidie forme de nouvelles roches.'],
  ['Comment appelle-t-on le passage entre deux montagnes ?', 'Un col', 'Un sommet', 'Un plateau', 'Un delta', '> Les routes de montagne franchissent les reliefs par les cols.'],
  ['Comment appelle-t-on les pentes d\'une montagne ?', 'Les versants', 'Les sommets', 'Les plaines', 'Les estuaires', '> Une montagne a des versants qui descendent du sommet vers les vallées.'],
  ['Quelle force externe use et modèle le relief ?', "L'érosion", 'Le volcanisme', 'Les séismes', 'La rotation de la Terre', '> L\'eau, le vent et les variations de température usent les roches.'],
  ['Quelle est la différence entre un plateau et une plaine ?', 'Le plateau est plus élevé et souvent entaillé de vallées', 'La plaine est toujours plus haute', 'Il n\'y a aucune différence', 'Le plateau est toujours sous la mer', '> Les deux sont des surfaces assez planes.'],
  ['Comment appelle-t-on une secousse brutale de l\'écorce terrestre ?', 'Un séisme', 'Une érosion', 'Un cyclone', 'Une crue', '> On mesure sa magnitude avec l\'échelle de Richter.'],
  ['Comment appelle-t-on un relief sous-marin au fond des océans, très profond et allongé ?', 'Une fosse océanique', 'Un plateau continental', 'Une plage', 'Une dune', '> La fosse des Mariannes, dans le Pacifique, dépasse 10 000 m.'],
  ['Quelle est l\'altitude approximative de l\'Everest ?', '8 849 m', '4 095 m', '5 895 m', '12 000 m', '> Il se trouve dans l\'Himalaya, entre le Népal et la Chine.'],
]);

// Climates: [climate, vegetation, note].
const CLIMATE_VEG = [
  ['équatorial', 'La forêt dense', 'Chaud et humide toute l\'année.'],
  ['tropical à saison sèche', 'La savane', 'Une saison sèche et une saison des pluies.'],
  ['désertique', 'Une végétation très rare', 'Moins de 100 à 200 mm de pluie par an.'],
  ['méditerranéen', 'Le maquis et la garrigue', 'Étés chauds et secs, hivers doux et pluvieux.'],
  ['polaire', 'La toundra ou l\'absence de végétation', 'Températures très basses presque toute l\'année.'],
  ['tempéré océanique', 'La forêt de feuillus', 'Doux et humide toute l\'année, sans excès.'],
  ['continental froid', 'La taïga (forêt de conifères)', 'Hivers très froids et étés courts.'],
  ['sahélien', 'La steppe', 'Une longue saison sèche et peu de pluie.'],
];
// Vegetations that would also fit a climate, kept out of its wrong choices.
const ALSO_FITS = {
  désertique: ['La toundra ou l\'absence de végétation', 'La steppe'],
  polaire: ['Une végétation très rare'],
  'tropical à saison sèche': ['La steppe'],
  sahélien: ['La savane', 'Une végétation très rare'],
};
function climateVegQuestions(rnd) {
  const vegs = CLIMATE_VEG.map((c) => c[1]);
  return CLIMATE_VEG.map(([c, v, note]) => ({
    question: `Quelle végétation correspond au climat ${c} ?`,
    answers: [v, ...distractors(v, vegs.filter((x) => !(ALSO_FITS[c] ?? []).includes(x)), 3, rnd)],
    explanation: `Climat ${c} : ${note[0].toLowerCase()}${note.slice(1)}`,
  }));
}
const CLIMATS_5E = authored([
  ['Quelle est la différence entre le temps et le climat ?', 'Le temps est l\'état de l\'atmosphère à un moment ; le climat en est la moyenne sur une longue période', 'Ce sont deux mots pour la même chose', 'Le climat change chaque heure', 'Le temps se calcule sur trente ans', '> On parle du temps qu\'il fait aujourd\'hui, et du climat d\'une région.'],
  ['Quels sont les principaux éléments du climat ?', 'La température, les précipitations, les vents et l\'humidité', 'Les montagnes, les fleuves et les villes', 'La population et l\'économie', 'Les routes et les ponts', '> On les mesure dans les stations météorologiques.'],
  ['Avec quel instrument mesure-t-on la température ?', 'Le thermomètre', 'Le pluviomètre', 'Le baromètre', 'La girouette', '> La température de l\'air se mesure à l\'ombre, en degrés Celsius.'],
  ['Quel instrument indique la direction du vent ?', 'La girouette', 'Le thermomètre', 'Le pluviomètre', "L'hygromètre", '> L\'anémomètre, lui, mesure la vitesse du vent.'],
  ['Comment appelle-t-on le graphique qui représente les températures et les précipitations d\'un lieu sur une année ?', 'Un diagramme ombrothermique', 'Une pyramide des âges', 'Une rose des vents', 'Un planisphère', '> Les barres représentent les pluies et la courbe les températures.'],
  ['Pourquoi fait-il plus chaud près de l\'équateur qu\'aux pôles ?', 'Les rayons du Soleil y arrivent presque à la verticale', 'L\'équateur est plus proche du Soleil de plusieurs millions de km', 'Il n\'y a pas d\'air à l\'équateur', 'Les pôles sont sous la mer', '> Aux pôles, les rayons arrivent rasants et chauffent peu.'],
  ['Quelle est l\'influence de la mer sur le climat des côtes ?', 'Elle adoucit les températures et apporte de l\'humidité', 'Elle rend le climat plus sec', 'Elle provoque la neige', 'Elle n\'a aucune influence', '> Les écarts de température sont plus faibles au bord de la mer.'],
]);

const POP_5E = authored([
  ['Combien d\'habitants compte environ la Terre aujourd\'hui ?', 'Plus de 8 milliards', 'Environ 800 millions', 'Environ 80 milliards', 'Environ 2 milliards', '> Le cap des 8 milliards a été franchi en 2022.'],
  ['Quel continent est le plus peuplé ?', "L'Asie", "L'Afrique", "L'Europe", "L'Océanie", '> Près de six humains sur dix vivent en Asie.'],
  ['Quels sont les trois grands foyers de peuplement du monde ?', "L'Asie de l'Est, l'Asie du Sud et l'Europe", "Le Sahara, l'Amazonie et la Sibérie", "L'Antarctique, le Groenland et l'Australie", 'Les océans Atlantique, Indien et Pacifique', '> Ce sont des régions de plaines fertiles et de grandes villes.'],
  ['Pourquoi les déserts sont-ils peu peuplés ?', 'Le manque d\'eau rend la vie difficile', 'Il y fait trop froid toute l\'année', 'Ils sont couverts de forêts', 'Ils sont sous la mer', '> On trouve les hommes dans les oasis et le long des fleuves.'],
  ['Lequel de ces milieux est un vide humain ?', "L'Antarctique", 'La vallée du Nil', 'La plaine du Gange', 'Le golfe de Guinée', '> Le froid extrême empêche une installation permanente.'],
  ['Comment appelle-t-on le fait de quitter son pays pour aller vivre dans un autre ?', "L'émigration", "L'immigration", "L'exode rural", 'La natalité', '> Pour le pays d\'accueil, on parle d\'immigration.'],
  ['Comment appelle-t-on l\'arrivée d\'étrangers qui viennent s\'installer dans un pays ?', "L'immigration", "L'émigration", "L'exode rural", 'La mortalité', '> Pour le pays de départ, le même mouvement s\'appelle l\'émigration.'],
  ['Qu\'est-ce que le taux de mortalité ?', 'Le nombre de décès pour 1 000 habitants en une année', 'Le nombre de naissances pour 1 000 habitants', 'Le nombre d\'habitants au km²', 'Le nombre d\'enfants par femme', '> Il s\'exprime en pour mille (‰).'],
  ['Que mesure un recensement ?', 'Le nombre et les caractéristiques des habitants d\'un pays', 'La quantité de pluie', 'La hauteur des montagnes', 'La longueur des fleuves', '> Au Cameroun, le troisième recensement général de la population a eu lieu en 2005.'],
  ['Qu\'est-ce qu\'une ville ?', 'Une agglomération où vivent beaucoup de personnes qui travaillent surtout dans le commerce, l\'industrie et les services', 'Un petit groupe de cases agricoles', 'Une forêt', 'Un lac', '> Les citadins ont des activités non agricoles pour la plupart.'],
  ['Quels sont les deux pays les plus peuplés du monde ?', "L'Inde et la Chine", 'Les États-Unis et le Brésil', 'Le Nigeria et l\'Égypte', 'La Russie et le Japon', '> Chacun compte plus de 1,4 milliard d\'habitants.'],
  ['Quelle est une conséquence d\'une forte croissance démographique dans un pays pauvre ?', 'Des besoins croissants en écoles, emplois et soins', 'La fermeture des écoles', 'La baisse du nombre de jeunes', 'La fin des villes', '> L\'État doit construire plus d\'équipements chaque année.'],
  ['Quel pays est le plus peuplé d\'Afrique ?', 'Le Nigeria', 'Le Cameroun', 'Le Gabon', 'Le Tchad', '> Il compte plus de 200 millions d\'habitants.'],
  ['Comment appelle-t-on la répartition des habitants sur un territoire ?', 'La répartition de la population (le peuplement)', 'Le relief', 'Le climat', 'La végétation', '> Elle est très inégale : les hommes se concentrent dans les plaines fertiles, sur les côtes et dans les villes.'],
  ['Pourquoi les régions de montagne très élevées sont-elles peu peuplées ?', 'Le froid, les fortes pentes et l\'isolement gênent la vie et l\'agriculture', 'Il y fait trop chaud', 'Il n\'y a pas d\'air du tout', 'Elles sont sous la mer', '> Les montagnes tropicales, plus douces, peuvent au contraire être très peuplées, comme l\'Ouest du Cameroun.'],
  ['Sur quel type de carte représente-t-on les densités de population ?', 'Une carte de densités avec des couleurs plus ou moins foncées', 'Une carte du relief', 'Une carte des climats', 'Un plan de ville', '> Plus la couleur est foncée, plus la densité est forte.'],
  ['Qu\'est-ce qu\'un foyer de peuplement ?', 'Une région où les hommes sont très nombreux et concentrés', 'Une région vide', 'Un feu de brousse', 'Un lac', '> L\'Asie du Sud et de l\'Est rassemble les plus grands foyers.'],
  ['Quel continent a la population la plus jeune ?', "L'Afrique", "L'Europe", "L'Amérique du Nord", "L'Océanie", '> Environ 40 % des Africains ont moins de 15 ans.'],
  ['Quel continent compte le moins d\'habitants parmi les continents habités ?', "L'Océanie", "L'Asie", "L'Afrique", "L'Europe", '> L\'Océanie (Australie, Nouvelle-Zélande, îles du Pacifique) compte moins de 50 millions d\'habitants.'],
  ['Comment appelle-t-on les personnes qui vivent à la campagne ?', 'Les ruraux', 'Les citadins', 'Les immigrés', 'Les banlieusards', '> La majorité des habitants de l\'Afrique subsaharienne vit encore à la campagne.'],
  ['Comment appelle-t-on les personnes qui vivent en ville ?', 'Les citadins', 'Les ruraux', 'Les nomades', 'Les émigrés', '> Les ruraux, eux, vivent à la campagne.'],
  ['Comment appelle-t-on un éleveur qui se déplace sans cesse avec ses troupeaux, sans habitation fixe ?', 'Un nomade', 'Un sédentaire', 'Un citadin', 'Un ouvrier', '> Le sédentaire, au contraire, vit toujours au même endroit.'],
]);

// Biomes for the Seconde: [biome, climate, location].
const BIOMES = [
  ['la forêt dense équatoriale', 'équatorial', 'le bassin du Congo, l\'Amazonie et l\'Indonésie'],
  ['la savane', 'tropical à saison sèche', 'une grande partie de l\'Afrique, du Brésil et de l\'Inde'],
  ['la steppe', 'semi-aride', 'le Sahel et l\'Asie centrale'],
  ['le désert', 'aride', 'le Sahara, le Kalahari et l\'Arabie'],
  ['la toundra', 'polaire', 'les rivages de l\'océan Arctique (extrême nord du Canada et de la Russie)'],
  ['la taïga', 'continental froid', 'la Scandinavie, la Sibérie du Sud et le centre du Canada'],
  ['la forêt de feuillus', 'tempéré océanique', 'l\'Europe de l\'Ouest'],
  ['le maquis', 'méditerranéen', 'les rives de la Méditerranée'],
];
function biomeQuestions(rnd) {
  const climates = BIOMES.map((b) => b[1]);
  const places = BIOMES.map((b) => cap(b[2]));
  const qs = [];
  for (const [b, c, l] of BIOMES) {
    // Neighbouring biomes share climates (dry tropics, continental steppes, polar deserts): those are no wrong choices.
    const near = {
      'la savane': ['semi-aride', 'aride'], 'la steppe': ['tropical à saison sèche', 'continental froid', 'aride'],
      'le désert': ['semi-aride', 'polaire'], 'la forêt de feuillus': ['continental froid'],
    }[b] ?? [];
    qs.push({ question: `À quel type de climat est associée ${b} ?`.replace('associée le', 'associé le'), answers: [cap(c), ...distractors(cap(c), climates.filter((x) => !near.includes(x)).map(cap), 3, rnd)], explanation: `${cap(b)} : climat ${c}. Exemples : ${l}.` });
    qs.push({ question: `Où trouve-t-on surtout ${b} ?`, answers: [cap(l), ...distractors(cap(l), places, 3, rnd)], explanation: `${cap(b)} correspond au climat ${c}.` });
  }
  return qs;
}
const MILIEUX_2 = authored([
  ['Qu\'est-ce qu\'un milieu naturel ?', 'Un espace défini par son relief, son climat, ses sols, ses eaux et sa végétation', 'Une ville moderne', 'Un réseau de routes', 'Un marché', '> L\'homme l\'exploite et le transforme plus ou moins.'],
  ['Qu\'est-ce qu\'un écosystème ?', 'Un ensemble formé par un milieu et les êtres vivants qui y vivent en interaction', 'Une usine', 'Un type de carte', 'Une organisation internationale', '> La forêt dense est un écosystème très riche.'],
  ['Qu\'est-ce qu\'un risque naturel ?', 'La menace d\'un phénomène naturel dangereux pour une population', 'Une guerre', 'Une crise financière', 'Un accident de la route', '> Risque = aléa × vulnérabilité.'],
  ['Laquelle de ces catastrophes est d\'origine naturelle ?', 'Une éruption volcanique', 'Un accident nucléaire', 'Une marée noire', 'Un incendie d\'usine', '> Le mont Cameroun est entré en éruption en 1999 et en 2000.'],
  ['Quel phénomène est une vague géante provoquée par un séisme sous-marin ?', 'Un tsunami', 'Un cyclone', 'Une marée', 'Une crue', '> Celui de 2004 dans l\'océan Indien a fait plus de 200 000 morts.'],
  ['Comment appelle-t-on une tempête tropicale très violente de l\'Atlantique Nord ?', 'Un ouragan', 'Un harmattan', 'Une mousson', 'Un blizzard', '> On parle de typhon en Asie et de cyclone dans l\'océan Indien.'],
  ['Quelle activité humaine dégrade fortement la forêt équatoriale ?', 'Le défrichement pour l\'agriculture et l\'exploitation du bois', 'La pêche en mer', 'Le tourisme polaire', 'La fabrication de logiciels', '> La déforestation menace la biodiversité.'],
  ['Qu\'est-ce que l\'agriculture itinérante sur brûlis ?', 'On brûle une parcelle de forêt pour cultiver, puis on la laisse en jachère', 'Une agriculture sous serre', 'Une agriculture irriguée du désert', 'Une agriculture en terrasses', '> Elle est pratiquée dans la forêt d\'Afrique centrale.'],
  ['Quel milieu est soumis au risque de désertification ?', 'Le Sahel', 'La forêt amazonienne', 'La toundra', 'Le littoral du Gabon', '> Sécheresses et surpâturage dégradent les sols.'],
  ['Quel est le principal atout des milieux tempérés pour l\'agriculture ?', 'Un climat modéré et des pluies régulières', 'Un froid extrême', 'Une sécheresse permanente', 'Une forêt impénétrable', '> L\'Europe de l\'Ouest en profite.'],
  ['Quelle contrainte caractérise les milieux froids ?', 'Un sol gelé une grande partie de l\'année', 'Des pluies toute l\'année sous un climat chaud', 'Une forêt dense', 'Une chaleur extrême', '> Le pergélisol empêche l\'agriculture.'],
  ['Qu\'est-ce que l\'érosion des sols ?', 'L\'usure et l\'enlèvement de la terre par l\'eau et le vent', 'L\'enrichissement des sols par les engrais', 'La formation des volcans', 'La montée des eaux de la mer', '> Elle est forte sur les pentes déboisées et les sols nus.'],
  ['Qu\'est-ce que la jachère ?', 'Une terre laissée au repos pour qu\'elle retrouve sa fertilité', 'Une terre irriguée', 'Une plantation industrielle', 'Une forêt protégée', '> Elle est réduite quand la pression sur les terres augmente.'],
  ['Qu\'est-ce que le surpâturage ?', 'Un nombre d\'animaux trop élevé pour ce que les pâturages peuvent nourrir', 'Une récolte trop abondante', 'L\'arrosage excessif des champs', 'La chasse trop intense', '> Il dégrade la végétation et favorise la désertification.'],
  ['Qu\'est-ce qu\'un volcan actif ?', 'Un volcan qui peut encore entrer en éruption', 'Un volcan éteint depuis des millions d\'années', 'Une montagne sans cratère', 'Un lac de cratère', '> Le mont Cameroun est un volcan actif.'],
  ['Pourquoi les plaines alluviales sont-elles très peuplées ?', 'Leurs sols sont fertiles et l\'eau est disponible', 'Elles sont couvertes de glace', 'Il n\'y pleut jamais', 'Elles sont très hautes', '> Exemples : les vallées du Nil, du Gange, du Yangzi.'],
]);

const DEMO_2 = authored([
  ['Qu\'est-ce que la transition démographique ?', 'Le passage de forts taux de natalité et de mortalité à des taux faibles', 'Le passage d\'un pays à un autre', 'La fin des recensements', 'La hausse de la mortalité', '> La mortalité baisse d\'abord, puis la natalité : la population augmente entre les deux.'],
  ['Quelle est la situation démographique de la plupart des pays d\'Afrique subsaharienne ?', 'Mortalité en baisse et natalité encore forte', 'Natalité et mortalité très faibles', 'Population en baisse rapide', 'Mortalité supérieure à la natalité', '> Ils sont au milieu de la transition démographique.'],
  ['Quelle est la situation démographique de l\'Europe et du Japon ?', 'Natalité faible et vieillissement de la population', 'Natalité très forte', 'Population très jeune', 'Mortalité infantile très élevée', '> Certains pays y perdent des habitants.'],
  ['Qu\'est-ce qu\'une politique nataliste ?', 'Une politique qui encourage les naissances', 'Une politique qui limite les naissances', 'Une politique d\'émigration', 'Une politique agricole', '> Allocations et congés parentaux en sont des outils.'],
  ['Qu\'est-ce qu\'une politique antinataliste ?', 'Une politique qui cherche à limiter les naissances', 'Une politique qui encourage les naissances', 'Une politique de construction de routes', 'Une politique de reboisement', '> La Chine a appliqué la politique de l\'enfant unique de 1979 à 2015.'],
  ['Un pays a reçu 50 000 immigrants et vu partir 80 000 émigrants dans l\'année. Que peut-on dire de son solde migratoire ?', 'Il est négatif (−30 000)', 'Il est positif (+30 000)', 'Il est nul', 'Il vaut 130 000', '> Solde migratoire = immigrants − émigrants = 50 000 − 80 000 = −30 000.'],
  ['Comment calcule-t-on l\'accroissement total d\'une population ?', 'Accroissement naturel + solde migratoire', 'Natalité × mortalité', 'Population ÷ superficie', 'Émigrants − natalité', '> On ajoute à l\'excédent des naissances sur les décès la différence entre arrivées et départs.'],
  ['Qu\'est-ce que le taux de mortalité infantile ?', 'Le nombre d\'enfants morts avant un an pour 1 000 naissances vivantes', 'Le nombre de décès de personnes âgées', 'Le nombre d\'enfants par femme', 'Le nombre d\'enfants scolarisés', '> C\'est un bon indicateur du niveau sanitaire.'],
  ['Qu\'est-ce que le vieillissement démographique ?', 'L\'augmentation de la part des personnes âgées dans la population', 'La hausse du nombre de naissances', 'La baisse de l\'espérance de vie', 'L\'augmentation du nombre d\'enfants', '> Il pose le problème du financement des retraites.'],
  ['Comment se présente le sommet de la pyramide des âges d\'un pays vieillissant ?', 'Large, car les personnes âgées sont nombreuses', 'Très pointu', 'Inexistant', 'Plus étroit qu\'ailleurs', '> Sa base est au contraire rétrécie par la baisse des naissances.'],
  ['Quel indice de fécondité faut-il environ pour assurer le renouvellement des générations ?', 'Environ 2,1 enfants par femme', '5 enfants par femme', '1 enfant par femme', '0,5 enfant par femme', '> En dessous, la population finit par baisser sans immigration.'],
  ['Comment appelle-t-on la partie de la population qui a un emploi ou en cherche un ?', 'La population active', 'La population rurale', 'La population scolaire', 'La population retraitée', '> Les chômeurs font partie de la population active.'],
  ['Pourquoi la population mondiale a-t-elle fortement augmenté au XX<sup>e</sup> siècle ?', 'La mortalité a baissé grâce aux progrès de la médecine et de l\'hygiène', 'La natalité est tombée à zéro', 'Les guerres ont cessé partout', 'Les hommes vivent moins longtemps', '> Vaccins, antibiotiques et eau potable ont réduit la mortalité, surtout celle des enfants.'],
  ['Qu\'est-ce qu\'un réfugié ?', 'Une personne qui a fui son pays pour échapper à la guerre ou aux persécutions', 'Un touriste', 'Un travailleur saisonnier', 'Un étudiant étranger', '> Le Cameroun accueille des réfugiés venus de Centrafrique et du Nigeria.'],
  ['Quel organisme de l\'ONU protège les réfugiés ?', 'Le HCR', "L'OMC", 'La FAO', "L'OPEP", '> Haut-Commissariat des Nations unies pour les réfugiés.'],
  ['Qu\'est-ce qu\'un déplacé interne ?', 'Une personne forcée de quitter son domicile mais restée dans son pays', 'Un réfugié installé à l\'étranger', 'Un émigré volontaire', 'Un touriste', '> Les conflits et les catastrophes provoquent ces déplacements.'],
  ['Qu\'est-ce que le dividende démographique ?', 'L\'avantage économique d\'une forte part d\'adultes actifs par rapport aux personnes à charge', 'Un impôt sur les naissances', 'Une prime versée aux personnes âgées', 'Une baisse de la population active', '> Il suppose des emplois et une formation pour les jeunes.'],
]);

// Megacities: [city, country].
const MEGACITIES = [
  ['Tokyo', 'Le Japon'], ['Delhi', "L'Inde"], ['Shanghai', 'La Chine'], ['São Paulo', 'Le Brésil'], ['Mexico', 'Le Mexique'],
  ['Le Caire', "L'Égypte"], ['Dacca', 'Le Bangladesh'], ['Lagos', 'Le Nigeria'], ['Kinshasa', 'La RD Congo'], ['Karachi', 'Le Pakistan'],
  ['Buenos Aires', "L'Argentine"], ['Istanbul', 'La Turquie'], ['Jakarta', "L'Indonésie"], ['Manille', 'Les Philippines'],
];
function megacityQuestions(rnd) {
  const countries = MEGACITIES.map((m) => m[1]);
  return MEGACITIES.map(([c, p]) => ({ question: `Dans quel pays se trouve la mégapole ${c.startsWith('Le ') ? `du ${c.slice(3)}` : /^[AEIOUÉ]/.test(c) ? `d'${c}` : `de ${c}`} ?`, answers: [p, ...distractors(p, countries, 3, rnd)], explanation: `${c} est une mégapole de plus de 10 millions d'habitants.` }));
}
const URBA = authored([
  ['Qu\'est-ce que l\'urbanisation ?', 'L\'augmentation de la part de la population qui vit en ville', 'La construction de routes rurales', 'Le départ des citadins vers les campagnes', 'La création de parcs naturels', '> Plus de la moitié de l\'humanité vit en ville depuis 2007-2008.'],
  ['Qu\'est-ce qu\'une mégapole ?', 'Une agglomération de plus de 10 millions d\'habitants', 'Une ville de 10 000 habitants', 'Un village', 'Une capitale régionale', '> Lagos, Le Caire et Kinshasa sont des mégapoles africaines.'],
  ['Qu\'est-ce qu\'une mégalopole ?', 'Un chapelet de grandes villes reliées entre elles sur des centaines de kilomètres', 'Une seule grande ville', 'Une ville nouvelle', 'Un quartier d\'affaires', '> Exemples : BosWash aux États-Unis, le Tokaido au Japon.'],
  ['Qu\'est-ce que la métropolisation ?', 'La concentration des hommes, des activités et des pouvoirs dans les grandes villes', 'La disparition des villes', 'L\'exode urbain', 'La construction de villages', '> Elle renforce le poids des métropoles.'],
  ['Comment appelle-t-on l\'extension des villes sur les campagnes voisines ?', 'L\'étalement urbain (périurbanisation)', "L'exode rural", 'La désertification', 'La rurbanisation inverse', '> Elle consomme des terres agricoles.'],
  ['Qu\'est-ce qu\'un bidonville ?', 'Un quartier d\'habitat précaire, souvent illégal et sans équipements', 'Un quartier d\'affaires', 'Une zone industrielle moderne', 'Un parc urbain', '> On en trouve dans de nombreuses villes des pays en développement.'],
  ['Qu\'est-ce qu\'un CBD ?', 'Le quartier central des affaires d\'une ville', 'Un quartier résidentiel pauvre', 'Une zone agricole', 'Un aéroport', '> Central Business District : tours de bureaux, banques, sièges sociaux.'],
  ['Quel continent a le taux d\'urbanisation le plus faible aujourd\'hui ?', "L'Afrique", "L'Europe", "L'Amérique du Nord", "L'Amérique du Sud", '> Mais c\'est là que les villes grandissent le plus vite.'],
  ['Qu\'est-ce que l\'exode rural ?', 'Le départ des habitants des campagnes vers les villes', 'Le départ des citadins vers les campagnes', 'L\'arrivée d\'étrangers', 'Le déplacement des troupeaux', '> Il explique en grande partie la croissance rapide des villes africaines.'],
  ['Quel est un problème environnemental des grandes villes ?', 'La pollution de l\'air et la gestion des déchets', 'Le manque de bâtiments', 'L\'absence d\'habitants', 'La disparition des routes', '> Embouteillages et décharges sauvages aggravent la situation.'],
  ['Qu\'est-ce que les migrations pendulaires ?', 'Les allers-retours quotidiens entre le domicile et le lieu de travail', 'Les départs définitifs vers l\'étranger', 'Les déplacements des nomades', 'Les voyages touristiques', '> Ils provoquent des embouteillages matin et soir.'],
  ['Qu\'est-ce que l\'aménagement urbain ?', 'L\'organisation de la ville par les pouvoirs publics (routes, logements, réseaux)', 'La destruction des villes', 'La création de forêts', 'L\'interdiction de construire', '> Il vise à améliorer la vie des citadins.'],
  ['Quelle part de la population mondiale vit aujourd\'hui en ville ?', 'Plus de la moitié', 'Moins d\'un dixième', 'Environ un quart', 'La totalité', '> Le seuil de 50 % a été franchi vers 2007-2008.'],
  ['Quelle est la plus grande ville d\'Afrique centrale ?', 'Kinshasa', 'Douala', 'Libreville', 'Bangui', '> La capitale de la RD Congo est une mégapole de plus de 10 millions d\'habitants.'],
  ['Qu\'est-ce qu\'une ville nouvelle ?', 'Une ville créée de toutes pièces selon un plan', 'Un quartier ancien rénové', 'Un village qui grandit lentement', 'Une ville détruite par la guerre', '> Brasília et Abuja sont des capitales nouvelles.'],
  ['Quelle ville est devenue la capitale du Nigeria à la place de Lagos en 1991 ?', 'Abuja', 'Kano', 'Ibadan', 'Port Harcourt', '> Abuja a été construite au centre du pays.'],
  ['Quelle est la fonction principale d\'une capitale politique ?', 'Abriter les institutions et le gouvernement', 'Accueillir le premier port du pays', 'Produire le pétrole', 'Produire l\'électricité', '> Au Cameroun, c\'est Yaoundé.'],
]);

// Energy sources: [source, renewable].
const ENERGIES = [
  ['le soleil', true], ['le vent', true], ['l\'eau des barrages', true], ['la biomasse (bois, déchets végétaux)', true], ['la géothermie', true],
  ['le pétrole', false], ['le gaz naturel', false], ['le charbon', false], ["l'uranium", false],
];
function energyQuestions() {
  return ENERGIES.map(([s, r]) => ({
    question: `L'énergie tirée de ${s} est-elle renouvelable ?`.replace('de le ', 'du ').replace("de l'", "de l'"),
    answers: r ? ['Oui, elle est renouvelable', 'Non, elle est épuisable'] : ['Non, elle est épuisable', 'Oui, elle est renouvelable'],
    explanation: r ? 'Cette source se renouvelle à l\'échelle humaine.' : 'Les stocks formés dans le sous-sol ne se reconstituent pas à l\'échelle humaine.',
  }));
}
const RESSOURCES = authored([
  ['Qu\'est-ce qu\'une ressource naturelle ?', 'Un élément de la nature que l\'homme utilise', 'Un produit fabriqué en usine', 'Un service bancaire', 'Un logiciel', '> Eau, sols, forêts, minerais et énergies fossiles en sont des exemples.'],
  ['Laquelle de ces ressources est épuisable ?', 'Le pétrole', "L'énergie solaire", "L'énergie éolienne", "L'énergie hydraulique", '> Il s\'est formé pendant des millions d\'années.'],
  ['Quelle est la première source d\'électricité du Cameroun ?', "L'hydroélectricité", 'Le nucléaire', 'Le charbon', "L'éolien", '> Les barrages de la Sanaga fournissent une grande part du courant.'],
  ['Qu\'est-ce que le développement ?', 'L\'amélioration des conditions de vie de la population', 'La seule augmentation du nombre d\'habitants', 'La construction de prisons', 'La baisse de l\'espérance de vie', '> Il se mesure notamment par l\'IDH.'],
  ['Que mesure le PIB ?', 'La richesse produite dans un pays en une année', 'Le nombre d\'habitants', 'La superficie', 'La quantité de pluie', '> Rapporté au nombre d\'habitants, il donne le PIB par habitant.'],
  ['Quels éléments l\'IDH prend-il en compte ?', 'L\'espérance de vie, l\'éducation et le revenu par habitant', 'Le nombre de voitures et de routes', 'La superficie et l\'altitude', 'Les exportations seulement', '> Il est calculé par le PNUD.'],
  ['Entre quelles valeurs varie l\'IDH ?', 'Entre 0 et 1', 'Entre 0 et 1 000', 'Entre 1 et 10', 'Entre −1 et 1', '> Plus il est proche de 1, plus le développement humain est élevé.'],
  ['Qu\'est-ce que la sécurité alimentaire ?', 'L\'accès de tous, à tout moment, à une nourriture suffisante et saine', 'La garde des marchés par la police', 'L\'interdiction des importations', 'La vente d\'aliments en boîte', '> Elle reste un défi dans plusieurs régions du monde.'],
  ['Qu\'est-ce que le stress hydrique ?', 'Une situation où la demande en eau dépasse les ressources disponibles', 'Une inondation', 'Une eau trop salée pour la mer', 'Une pluie acide', '> Il touche surtout les régions arides.'],
  ['Quel est un inconvénient des énergies fossiles ?', 'Elles émettent des gaz à effet de serre', 'Elles sont inépuisables', 'Elles ne produisent aucune énergie', 'Elles sont gratuites', '> Leur combustion rejette du dioxyde de carbone.'],
  ['Qu\'est-ce qu\'un pays en développement ?', 'Un pays où une grande partie de la population a encore des besoins essentiels mal satisfaits', 'Un pays sans habitants', 'Un pays très riche et industrialisé', 'Un pays qui n\'existe plus', '> On oppose parfois les pays du Nord et ceux du Sud.'],
  ['Que désigne la limite Nord-Sud ?', 'Une ligne qui sépare schématiquement pays riches et pays pauvres', 'L\'équateur', 'Le méridien de Greenwich', 'Le tropique du Cancer', '> Elle ne suit pas exactement l\'équateur : l\'Australie est au « Nord ».'],
  ['Quelle source d\'énergie domine pour la cuisine dans les campagnes africaines ?', 'Le bois de chauffe et le charbon de bois', 'Le nucléaire', 'L\'électricité éolienne', 'Le gaz de schiste', '> Sa collecte contribue à la déforestation autour des villes et des villages.'],
  ['Qu\'est-ce que l\'eau potable ?', 'Une eau que l\'on peut boire sans danger pour la santé', 'Toute eau de rivière', 'L\'eau de mer', 'L\'eau de pluie stagnante', '> Son accès reste insuffisant dans de nombreuses zones rurales.'],
  ['Quelle ressource minérale sert à fabriquer l\'aluminium ?', 'La bauxite', 'Le charbon', 'Le phosphate', 'Le sel', '> Le Cameroun possède des gisements de bauxite dans l\'Adamaoua (Minim-Martap).'],
]);


const ESPACES = authored([
  ['Qu\'est-ce qu\'un espace géographique ?', 'Un espace organisé et aménagé par les sociétés humaines', 'Un espace vide de toute présence humaine', 'Une zone de l\'espace interplanétaire', 'Un terrain de sport', '> Il résulte des choix des sociétés qui l\'occupent et le transforment.'],
  ['Qu\'est-ce que l\'aménagement du territoire ?', 'L\'action des pouvoirs publics pour organiser l\'espace et réduire les déséquilibres', 'La décoration des maisons', 'La vente de terrains privés', 'Le déménagement des habitants', '> Routes, barrages, universités régionales en sont des outils.'],
  ['Qu\'est-ce qu\'un espace rural ?', 'Un espace de faible densité où dominent les activités agricoles et les paysages naturels', 'Un centre-ville', 'Un quartier d\'affaires', 'Une zone portuaire', '> Les campagnes camerounaises abritent encore une grande part de la population.'],
  ['Qu\'est-ce qu\'un espace urbain ?', 'Un espace de forte densité, bâti, où dominent les activités non agricoles', 'Une forêt', 'Un désert', 'Un champ', '> Douala et Yaoundé sont les deux grands espaces urbains du Cameroun.'],
  ['Qu\'est-ce qu\'un espace périurbain ?', 'La zone autour d\'une ville, entre ville et campagne, qui s\'urbanise', 'Le centre historique', 'Un parc national', 'Une île', '> Il s\'étend avec l\'étalement urbain.'],
  ['Qu\'appelle-t-on un centre et une périphérie ?', 'Un espace qui domine et un espace dominé, dépendant', 'Deux villes de même importance', 'Le haut et le bas d\'une montagne', 'Deux saisons', '> Le modèle centre-périphérie s\'applique du quartier au monde.'],
  ['Qu\'est-ce qu\'un réseau urbain ?', 'L\'ensemble des villes d\'un territoire et de leurs relations', 'Un réseau de canalisations', 'Un groupe d\'amis en ville', 'Un plan de métro seulement', '> Au Cameroun, il est dominé par deux métropoles : Douala et Yaoundé.'],
  ['Qu\'est-ce que la bicéphalie urbaine du Cameroun ?', 'La domination du réseau urbain par deux grandes villes, Douala et Yaoundé', 'L\'existence de deux capitales régionales par région', 'La présence de deux langues officielles', 'Le partage du pays en deux régions', '> Les villes secondaires sont loin derrière.'],
  ['Qu\'est-ce qu\'un espace frontalier ?', 'Un espace situé le long d\'une frontière, marqué par les échanges ou les tensions', 'Le centre d\'un pays', 'Un espace sous-marin', 'Un quartier résidentiel', '> Exemple : Kousséri face à N\'Djamena, ou Kyé-Ossi près du Gabon et de la Guinée équatoriale.'],
  ['Qu\'est-ce que la décentralisation ?', 'Le transfert de compétences de l\'État vers les collectivités territoriales', 'Le regroupement de tous les pouvoirs dans la capitale', 'La suppression des communes', 'La construction d\'un centre commercial', '> Au Cameroun, les régions et les communes sont des collectivités territoriales décentralisées.'],
  ['Qu\'est-ce qu\'un espace enclavé ?', 'Un espace isolé, difficile d\'accès', 'Un espace très bien desservi', 'Un grand port', 'Une capitale', '> Le mauvais état des routes isole de nombreux villages en saison des pluies.'],
  ['Qu\'est-ce qu\'une aire d\'influence d\'une ville ?', 'L\'espace sur lequel une ville exerce son attraction', 'La surface bâtie de la ville', 'Le nombre de ses habitants', 'Son altitude', '> Elle dépend des services, des emplois et des commerces qu\'offre la ville.'],
  ['Qu\'est-ce qu\'un flux ?', 'Un déplacement de personnes, de marchandises, de capitaux ou d\'informations', 'Un type de relief', 'Une roche volcanique', 'Un instrument de mesure', '> Les cartes de flux utilisent des flèches.'],
  ['Qu\'est-ce qu\'un croquis en géographie ?', 'Une représentation simplifiée d\'un espace pour montrer son organisation', 'Une photographie aérienne', 'Un tableau statistique', 'Un texte de loi', '> Il comporte une légende organisée et un titre.'],
  ['Qu\'est-ce qu\'une zone industrielle ?', 'Un espace aménagé pour accueillir des usines', 'Une réserve de faune', 'Un quartier résidentiel', 'Une plantation de cacao', '> Douala possède les zones industrielles de Bassa et de Bonabéri.'],
  ['Qu\'est-ce qu\'un espace touristique ?', 'Un espace aménagé pour accueillir des visiteurs', 'Une zone interdite', 'Une usine', 'Une mine', '> Les plages de Kribi et le parc de Waza en sont des exemples.'],
  ['Qu\'est-ce qu\'un espace protégé ?', 'Un espace où les activités humaines sont limitées pour préserver la nature', 'Un quartier sécurisé par la police', 'Un entrepôt', 'Une zone franche', '> Parcs nationaux et réserves de faune en font partie.'],
  ['Quel type d\'espace domine dans l\'Est du Cameroun ?', 'Un espace forestier peu peuplé', 'Un espace urbain très dense', 'Un espace désertique', 'Un espace industriel', '> L\'exploitation du bois et les mines y sont les principales activités.'],
  ['Qu\'est-ce que la littoralisation ?', 'La concentration des hommes et des activités sur les côtes', 'L\'éloignement des populations de la mer', 'La construction de routes en montagne', 'La déforestation de l\'intérieur', '> Elle s\'explique par les ports et les échanges maritimes.'],
  ['Qu\'est-ce qu\'une ville secondaire ?', 'Une ville moyenne qui relaie les grandes métropoles dans sa région', 'Un village abandonné', 'La capitale du pays', 'Un quartier de la capitale', '> Bafoussam, Garoua ou Bamenda sont des villes secondaires du Cameroun.'],
  ['Qu\'est-ce qu\'un front pionnier ?', 'Un espace en cours de conquête et de mise en valeur', 'Une frontière militaire', 'Un quartier ancien', 'Un fleuve', '> L\'avancée des cultures sur la forêt amazonienne en est un exemple.'],
  ['Qu\'est-ce qu\'une agglomération ?', 'Une ville-centre et les communes urbaines qui l\'entourent sans interruption du bâti', 'Une plantation', 'Un parc national', 'Une région agricole', '> Les chiffres de population des grandes villes portent souvent sur l\'agglomération.'],
  ['Quel facteur explique la concentration des industries à Douala ?', 'La présence du port et d\'un grand marché de consommateurs', 'L\'altitude élevée de la ville', 'L\'absence de routes', 'Le climat sec', '> Les matières premières importées y arrivent directement.'],
  ['Qu\'est-ce qu\'un espace de production agricole spécialisé ?', 'Une région consacrée surtout à une culture ou un élevage', 'Un marché urbain', 'Une ville industrielle', 'Un désert', '> Le Nord cotonnier ou l\'Adamaoua pastoral en sont des exemples.'],
  ['Comment appelle-t-on les régions qui concentrent les richesses et les pouvoirs dans un pays ?', 'Les régions motrices (ou centres)', 'Les marges', 'Les périphéries délaissées', 'Les déserts', '> Au Cameroun, l\'axe Douala–Yaoundé joue ce rôle.'],
]);

const AGRI_MONDE = authored([
  ['Qu\'est-ce que l\'agriculture de subsistance ?', 'Une agriculture qui produit surtout pour nourrir la famille', 'Une agriculture qui exporte toute sa production', 'Une agriculture entièrement mécanisée', 'Une agriculture sous serre', '> Elle domine encore dans une grande partie de l\'Afrique.'],
  ['Qu\'est-ce que l\'agriculture commerciale ?', 'Une agriculture qui produit pour vendre', 'Une agriculture qui nourrit seulement la famille', 'La cueillette', 'La chasse', '> Elle vise les marchés urbains ou l\'exportation.'],
  ['Qu\'est-ce que l\'agriculture intensive ?', 'Une agriculture qui cherche de forts rendements sur une surface limitée', 'Une agriculture sur de très grandes surfaces avec peu de moyens', 'La cueillette en forêt', 'L\'élevage nomade', '> Elle utilise engrais, irrigation et machines.'],
  ['Qu\'est-ce que l\'agriculture extensive ?', 'Une agriculture aux rendements faibles sur de grandes surfaces', 'Une agriculture sous serre', 'Une agriculture très mécanisée sur de petites surfaces', 'La pêche industrielle', '> L\'élevage sur de vastes pâturages en est un exemple.'],
  ['Qu\'est-ce que l\'irrigation ?', 'L\'apport artificiel d\'eau aux cultures', 'Le drainage des marais', 'La récolte du bois', 'La vente des récoltes', '> Elle permet de cultiver en saison sèche, comme le riz de la SEMRY dans l\'Extrême-Nord.'],
  ['Quelle céréale est la base de l\'alimentation en Asie des moussons ?', 'Le riz', 'Le mil', 'Le sorgho', "L'orge", '> Il pousse dans des rizières inondées.'],
  ['Qu\'est-ce que la pêche industrielle ?', 'Une pêche pratiquée avec de grands navires équipés', 'Une pêche à la ligne depuis la rive', 'Une pêche en pirogue', 'Une pêche interdite', '> Elle menace certains stocks de poissons.'],
  ['Qu\'est-ce que l\'aquaculture ?', 'L\'élevage de poissons et d\'autres animaux aquatiques', 'La pêche en haute mer', 'La culture du cacao', 'La protection des lacs', '> Elle se développe pour répondre à la demande en poisson.'],
  ['Quelle est la principale cause de la déforestation dans le monde ?', "L'extension des terres agricoles", 'La construction des aéroports', 'Le tourisme de montagne', 'La pêche', '> Soja, palmier à huile et élevage gagnent sur les forêts tropicales.'],
  ['Qu\'est-ce que les OGM ?', 'Des organismes génétiquement modifiés', 'Des organisations de grands marchés', 'Des outils de géographie moderne', 'Des ordres de gestion minière', '> Certaines cultures de soja et de maïs en Amérique sont génétiquement modifiées.'],
  ['Quel organisme de l\'ONU s\'occupe de l\'alimentation et de l\'agriculture ?', 'La FAO', "L'OMS", "L'UNESCO", "L'OMC", '> Son siège est à Rome.'],
  ['Qu\'est-ce que la malnutrition ?', 'Une alimentation déséquilibrée, insuffisante ou mal adaptée', 'Un excès d\'eau potable', 'Une maladie des plantes', 'Une forme d\'irrigation', '> Elle touche surtout les enfants dans les pays pauvres.'],
  ['Qu\'est-ce qu\'une ressource halieutique ?', 'Une ressource tirée de la pêche', 'Une ressource minière', 'Une ressource forestière', 'Une ressource énergétique', '> Poissons, crustacés et mollusques en font partie.'],
  ['Quel pays est le premier producteur mondial de cacao ?', "La Côte d'Ivoire", 'Le Brésil', 'Le Cameroun', 'Le Nigeria', '> Elle assure environ 40 % de la production mondiale.'],
]);

export function topics() {
  const rnd = mulberry32(1002);
  const world = worldQuestions(rnd);
  return [
    { class: 'f1', file: 'les-planetes', id: 1001, topic: 'La Terre: Les planètes du système solaire', questions: planetQuestions(rnd) },
    { class: 'f1', file: 'continents-oceans-et-coordonnees', id: 1002, topic: 'La Terre: Continents, océans et coordonnées', questions: EARTH },
    { class: 'f1', file: 'les-paysages-et-la-carte', id: 1003, topic: 'Paysages: Lire un paysage et une carte', questions: PAYSAGES },
    { class: 'f2', file: 'fleuves-du-monde-et-hydrographie', id: 2001, topic: 'Hydrographie: Cours d\'eau et vocabulaire', questions: [...HYDRO, ...world.rivers] },
    { class: 'f2', file: 'relief-du-monde', id: 2002, topic: 'Relief: Montagnes et formes du relief', questions: [...RELIEF, ...world.ranges] },
    { class: 'f2', file: 'climats-et-vegetation', id: 2003, topic: 'Climats: Éléments du climat et végétation', questions: [...CLIMATS_5E, ...climateVegQuestions(rnd)] },
    { class: 'f2', file: 'population-mondiale', id: 2004, topic: 'Population: La population du monde', questions: POP_5E },
    { class: 'f6', classes: [6, 10, 11], file: 'les-espaces-geographiques', id: 6006, topic: 'Espaces géographiques: Notions et organisation', questions: ESPACES },
    { class: 'f5', file: 'agricultures-et-peche', id: 5006, topic: 'Ressources et développement: Agricultures et pêche', questions: AGRI_MONDE },
    { class: 'f5', file: 'les-grands-biomes', id: 5001, topic: 'Milieux naturels: Les grands biomes', questions: biomeQuestions(rnd) },
    { class: 'f5', file: 'milieux-et-risques', id: 5002, topic: 'Milieux naturels: Exploitation et risques', questions: MILIEUX_2 },
    { class: 'f5', file: 'dynamiques-demographiques', id: 5003, topic: 'Démographie: Dynamiques et politiques', questions: DEMO_2 },
    { class: 'f5', file: 'villes-et-metropoles', id: 5004, topic: 'Urbanisation: Villes et métropoles', questions: [...URBA, ...megacityQuestions(rnd)] },
    { class: 'f5', file: 'ressources-et-developpement', id: 5005, topic: 'Ressources et développement: Énergies et indicateurs', questions: [...RESSOURCES, ...energyQuestions()] },
  ];
}
