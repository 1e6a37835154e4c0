// SVT Seconde (A and C share most topics; Seconde C has a few more):
// la cellule, la photosynthèse, les écosystèmes, la géologie, les molécules
// du vivant. Microscope magnifications are computed (check + solve); the rest
// are reviewed tables and hand-written questions (choice a is the key).
import { facts, glossary, rng, distinct, num } from './_engine.mjs';

export const subject = 'SVT';
const Q = (question, answers, explanation) => ({ question, answers, explanation });

// ------------------------------------------------------------ microscope
const OCU = [5, 10, 15];
const OBJ = [4, 10, 40, 100];
function microscope() {
  const r = rng(512);
  const qs = [];
  for (const oc of OCU) for (const ob of OBJ) {
    if ((oc === 5 && ob === 100) || (oc === 15 && ob === 4)) continue;
    const g = oc * ob;
    qs.push({
      question: `Un microscope est équipé d'un oculaire ×${oc} et d'un objectif ×${ob}. Quel est le grossissement de l'observation ?`,
      answers: [`×${num(g)}`, ...distinct(r, [oc + ob, g * 10, g / 2, oc * ob * 2, ob], 3, [g]).map((x) => `×${num(x)}`)],
      explanation: `Le grossissement est le produit des deux : ${oc} × ${ob} = ${num(g)}.`,
      check: { k: 'g', oc, ob },
    });
  }
  // Real size from the size on a drawing or photo: real = measured / magnification.
  const cases = [[20, 400], [12, 400], [30, 1000], [8, 100], [45, 1500], [6, 600], [15, 100], [50, 1000]];
  for (const [mm, g] of cases) {
    const um = (mm * 1000) / g;
    qs.push({
      question: `Sur une photographie prise au grossissement ×${num(g)}, une cellule mesure ${mm} mm. Quelle est sa taille réelle ?`,
      answers: [`${num(um)} µm`, ...distinct(r, [mm * g, um * 10, um / 10, mm], 3, [um]).map((x) => `${num(x)} µm`)],
      explanation: `Taille réelle = taille mesurée ÷ grossissement = ${mm} mm ÷ ${num(g)} = ${String(mm / g).replace('.', ',')} mm = ${num(um)} µm (1 mm = 1000 µm).`,
      check: { k: 'size', mm, g },
    });
  }
  return qs;
}

export function solve(c) {
  if (c.k === 'g') {
    let g = 0;
    for (let i = 0; i < c.ob; i++) g += c.oc; // repeated addition
    return `×${num(g)}`;
  }
  if (c.k === 'size') {
    const um = Math.round((c.mm / c.g) * 1e6) / 1e3; // mm → µm
    return `${num(um)} µm`;
  }
  throw new Error(`unknown check ${c.k}`);
}

// Plant cell diagram with numbered labels (what each number points to).
const CELL_LABELS = ['la paroi cellulosique', 'la membrane plasmique', 'la vacuole', 'le noyau', 'un chloroplaste', 'le cytoplasme', 'une mitochondrie'];
const CELL_SVG = [
  '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 360 230" width="360" height="230" font-family="sans-serif" font-size="14">',
  '<rect x="40" y="20" width="230" height="190" rx="6" fill="#e8f3d8" stroke="#4a6b2a" stroke-width="8"/>',
  '<rect x="48" y="28" width="214" height="174" rx="4" fill="#f6fbef" stroke="#7a9a55" stroke-width="2"/>',
  '<ellipse cx="175" cy="120" rx="70" ry="55" fill="#d6ecf7" stroke="#5b8fb0" stroke-width="2"/>',
  '<circle cx="85" cy="70" r="22" fill="#c9b3de" stroke="#5b3f7a" stroke-width="2"/><circle cx="90" cy="66" r="7" fill="#5b3f7a"/>',
  '<ellipse cx="80" cy="150" rx="13" ry="7" fill="#3f9b3f"/><ellipse cx="110" cy="185" rx="13" ry="7" fill="#3f9b3f"/>',
  '<ellipse cx="245" cy="55" rx="13" ry="7" fill="#3f9b3f"/><ellipse cx="250" cy="180" rx="13" ry="7" fill="#3f9b3f"/>',
  '<ellipse cx="150" cy="45" rx="9" ry="5" fill="#e08a3c"/><ellipse cx="75" cy="115" rx="9" ry="5" fill="#e08a3c"/>',
  '<g stroke="#222" stroke-width="1"><line x1="270" y1="30" x2="300" y2="30"/><line x1="262" y1="95" x2="300" y2="75"/>',
  '<line x1="230" y1="120" x2="300" y2="120"/><line x1="85" y1="70" x2="20" y2="70"/><line x1="250" y1="180" x2="300" y2="165"/>',
  '<line x1="200" y1="190" x2="300" y2="210"/><line x1="150" y1="45" x2="150" y2="12"/></g>',
  '<g font-weight="bold"><text x="305" y="35">1</text><text x="305" y="80">2</text><text x="305" y="125">3</text>',
  '<text x="8" y="75">4</text><text x="305" y="170">5</text><text x="305" y="215">6</text><text x="145" y="10">7</text></g>',
  '</svg>',
].join('');

function cellFigure(seed) {
  const r = rng(seed);
  return CELL_LABELS.map((label, i) => ({
    question: `Sur ce schéma de cellule végétale, que désigne la légende ${i + 1} ?`,
    answers: [label.charAt(0).toUpperCase() + label.slice(1), ...distinct(r, CELL_LABELS, 3, [label]).map((x) => x.charAt(0).toUpperCase() + x.slice(1))],
    explanation: {
      0: 'La paroi de cellulose, rigide, entoure la cellule végétale.',
      1: 'La membrane plasmique est collée contre la paroi et limite le cytoplasme.',
      2: 'La grande vacuole remplie de suc cellulaire occupe le centre de la cellule.',
      3: 'Le noyau contient l\'information génétique ; on y voit un nucléole.',
      4: 'Les chloroplastes verts réalisent la photosynthèse.',
      5: 'Le cytoplasme est le milieu où baignent les organites.',
      6: 'Les mitochondries sont le siège de la respiration cellulaire.',
    }[i],
    ...(i === 0 ? { figure: { name: 'svt-cellule-vegetale.svg', svg: CELL_SVG } } : { img: 'svt-cellule-vegetale.svg' }),
  }));
}

const RELATIONS = [
  { r: 'la prédation', d: 'une relation où un animal tue et mange un autre animal', ex: 'le lion et l\'antilope' },
  { r: 'le parasitisme', d: 'une relation où un être vivant vit aux dépens d\'un autre en lui nuisant', ex: 'le plasmodium et l\'Homme' },
  { r: 'la symbiose', d: 'une association durable et indispensable, bénéfique aux deux partenaires', ex: 'l\'algue et le champignon du lichen' },
  { r: 'la compétition', d: 'une relation où des êtres vivants recherchent la même ressource limitée', ex: 'deux plants de maïs trop serrés qui se disputent la lumière' },
  { r: 'le commensalisme', d: 'une association où l\'un profite de l\'autre sans lui nuire ni l\'aider', ex: 'le héron garde-bœufs et le bétail, dont il mange les insectes dérangés' },
];

export function topics() {
  return [
    {
      class: 'f5', classes: [5, 12], file: 'cellule-le-microscope-et-la-taille-des-cellules', id: 5002, topic: 'Cellule: Observation au microscope et taille des cellules',
      questions: [
        ...microscope(),
        ...cellFigure(5021),
        Q('Quelle vis du microscope permet la mise au point fine ?', ['La vis micrométrique', 'La vis macrométrique', 'Le diaphragme', 'La platine'], 'La vis macrométrique sert à la mise au point grossière, à faible grossissement.'),
        Q('Par quel objectif commence-t-on toujours une observation ?', ['Le plus faible grossissement', 'Le plus fort grossissement', 'L\'objectif à immersion', 'N\'importe lequel'], 'On repère l\'objet, puis on augmente le grossissement.'),
        Q('Combien de micromètres y a-t-il dans un millimètre ?', ['1 000', '100', '10', '1 000 000'], '1 µm = 0,001 mm.'),
        Q('Quel microscope permet d\'observer l\'ultrastructure des organites (crêtes des mitochondries, ribosomes) ?', ['Le microscope électronique', 'Le microscope optique', 'La loupe', 'Le télescope'], 'Il grossit beaucoup plus que le microscope optique.'),
        Q('Quels savants ont formulé la théorie cellulaire vers 1838-1839 ?', ['Schleiden et Schwann', 'Pasteur et Koch', 'Watson et Crick', 'Darwin et Wallace'], 'Tous les êtres vivants sont formés de cellules.'),
        Q('Quel est l\'ordre de grandeur de la taille d\'une cellule animale ?', ['Quelques dizaines de micromètres', 'Quelques millimètres', 'Quelques nanomètres', 'Quelques centimètres'], 'Un globule rouge humain mesure environ 7 µm de diamètre.'),
      ],
    },
    {
      class: 'f5', classes: [5, 12], file: 'cellule-les-echanges-cellulaires', id: 5003, topic: 'Cellule: Les échanges cellulaires',
      questions: [
        ...glossary(503, [
          ['l\'osmose', 'le passage de l\'eau à travers une membrane, du milieu le moins concentré vers le milieu le plus concentré', 'La membrane laisse passer l\'eau mais pas certaines substances dissoutes.'],
          ['la diffusion', 'le déplacement spontané d\'une substance du milieu où elle est la plus concentrée vers celui où elle l\'est moins', 'Elle ne consomme pas d\'énergie.'],
          ['la plasmolyse', 'l\'état d\'une cellule végétale qui a perdu de l\'eau et dont la vacuole s\'est rétractée', 'Elle s\'observe en milieu hypertonique.'],
          ['la turgescence', 'l\'état d\'une cellule végétale gonflée d\'eau, dont la vacuole presse la paroi', 'Elle s\'observe en milieu hypotonique et maintient les organes rigides.'],
          ['le transport actif', 'le passage d\'une substance contre son gradient de concentration grâce à l\'énergie de l\'ATP', 'Il fait intervenir des protéines de la membrane.'],
          ['l\'hémolyse', 'l\'éclatement des globules rouges placés dans un milieu trop peu concentré', 'L\'eau entre par osmose jusqu\'à faire éclater la membrane.'],
        ]),
        Q('Quelle solution de chlorure de sodium est isotonique aux cellules humaines ?', ['9 g/L (sérum physiologique)', '90 g/L', '0,9 mg/L', '300 g/L'], 'Les cellules y gardent leur volume.'),
        Q('Que devient une cellule d\'épiderme d\'oignon placée dans de l\'eau salée concentrée ?', ['Elle se plasmolyse : sa vacuole perd de l\'eau', 'Elle éclate', 'Elle devient turgescente', 'Elle se divise'], 'Le milieu est hypertonique par rapport au contenu de la vacuole.'),
        Q('Pourquoi une cellule végétale n\'éclate-t-elle pas dans l\'eau pure, contrairement à un globule rouge ?', ['Sa paroi rigide résiste à la pression', 'Elle ne contient pas d\'eau', 'Sa membrane est imperméable', 'Elle n\'a pas de vacuole'], 'La paroi de cellulose limite le gonflement.'),
        Q('Comment appelle-t-on un milieu plus concentré que le contenu de la cellule ?', ['Hypertonique', 'Hypotonique', 'Isotonique', 'Neutre'], 'La cellule y perd de l\'eau.'),
        Q('Comment appelle-t-on un milieu moins concentré que le contenu de la cellule ?', ['Hypotonique', 'Hypertonique', 'Isotonique', 'Saturé'], 'La cellule y gagne de l\'eau.'),
        Q('Pourquoi des feuilles de salade assaisonnées longtemps à l\'avance deviennent-elles molles ?', ['Le sel du milieu fait sortir l\'eau des cellules par osmose', 'L\'huile nourrit les cellules', 'Le vinaigre les fait grossir', 'Les cellules se divisent'], 'Les cellules se plasmolysent et perdent leur turgescence.'),
        Q('Comment appelle-t-on l\'entrée dans la cellule de grosses particules enveloppées par la membrane ?', ['L\'endocytose', 'L\'exocytose', 'L\'osmose', 'La diffusion'], 'La phagocytose d\'un microbe en est un exemple.'),
        Q('Quel caractère de la membrane plasmique permet l\'osmose ?', ['Sa perméabilité sélective', 'Sa rigidité', 'Sa couleur', 'Son épaisseur de plusieurs millimètres'], 'Elle laisse passer l\'eau plus facilement que de nombreux solutés.'),
      ],
    },
    {
      class: 'f5', classes: [5, 12], file: 'photosynthese-mise-en-evidence-et-facteurs', id: 5004, topic: 'Photosynthèse: Mise en évidence et facteurs',
      questions: [
        Q('Quelle expérience simple montre le dégagement de dioxygène par une plante aquatique éclairée ?', ['Des bulles se dégagent de l\'élodée éclairée et ravivent une bûchette incandescente', 'L\'eau de chaux se trouble', 'L\'eau iodée bleuit l\'eau', 'L\'eau de l\'aquarium devient chaude'], 'À l\'obscurité, le dégagement de bulles cesse.'),
        Q('Comment extrait-on la chlorophylle d\'une feuille ?', ['En broyant la feuille dans de l\'alcool', 'En la faisant sécher au soleil', 'En la plongeant dans l\'eau de chaux', 'En la brûlant'], 'La chlorophylle est soluble dans l\'alcool mais pas dans l\'eau.'),
        Q('Quelle technique sépare les différents pigments d\'une feuille ?', ['La chromatographie', 'La distillation', 'La filtration', 'La centrifugation seule'], 'Elle sépare les chlorophylles a et b, les carotènes et les xanthophylles.'),
        Q('Quel savant a montré en 1771 qu\'une plante « restaure » l\'air où une bougie s\'est éteinte ?', ['Joseph Priestley', 'Louis Pasteur', 'Robert Hooke', 'Gregor Mendel'], 'Il s\'agissait du dioxygène rejeté par la plante.'),
        Q('Quelle est l\'origine de la plus grande partie de la matière sèche d\'un arbre ?', ['Le dioxyde de carbone de l\'air', 'La terre du sol', 'Les sels minéraux seulement', 'L\'eau de pluie seule'], 'Le carbone de la matière organique vient du CO<sub>2</sub> fixé par la photosynthèse.'),
        Q('Comment varie l\'intensité de la photosynthèse quand on augmente l\'éclairement à partir de l\'obscurité ?', ['Elle augmente puis atteint un palier', 'Elle diminue', 'Elle reste nulle', 'Elle augmente sans limite'], 'Au-delà d\'un certain éclairement, un autre facteur devient limitant.'),
        Q('Qu\'est-ce que le point de compensation ?', ['L\'éclairement pour lequel la photosynthèse compense exactement la respiration', 'La température où la plante meurt', 'Le moment de la floraison', 'La quantité d\'eau absorbée par jour'], 'Les échanges gazeux apparents sont alors nuls.'),
        Q('Pourquoi enrichit-on parfois l\'air des serres en CO<sub>2</sub> ?', ['Pour augmenter la photosynthèse et la production', 'Pour tuer les insectes', 'Pour refroidir la serre', 'Pour diminuer la respiration des racines'], 'Le CO<sub>2</sub> est souvent le facteur limitant.'),
        Q('Que devient une plante verte placée sous une cloche avec de la potasse qui absorbe tout le CO<sub>2</sub> ?', ['Elle ne fabrique plus d\'amidon', 'Elle fabrique plus d\'amidon', 'Elle rejette plus de dioxygène', 'Elle fleurit'], 'Le CO<sub>2</sub> est indispensable à la photosynthèse.'),
        Q('Quel glucide la plante met-elle en réserve dans ses feuilles et ses organes de réserve ?', ['L\'amidon', 'Le glycogène', 'La cellulose', 'Le saccharose uniquement'], 'Le glycogène est la réserve des animaux et des champignons.'),
        Q('Quelle est la source d\'énergie utilisée par la photosynthèse ?', ['La lumière', 'La chaleur du sol', 'Les sels minéraux', 'Le dioxygène'], 'L\'énergie lumineuse est convertie en énergie chimique.'),
        Q('Pourquoi une température trop élevée fait-elle chuter la photosynthèse ?', ['Les enzymes de la photosynthèse sont altérées', 'La lumière disparaît', 'Le CO<sub>2</sub> devient toxique', 'La chlorophylle devient rouge'], 'La plante ferme aussi ses stomates pour limiter ses pertes d\'eau.'),
        Q('Dans quelles conditions les stomates se ferment-ils ?', ['Quand la plante manque d\'eau', 'Quand il pleut beaucoup', 'Quand le sol est riche en engrais', 'Quand la lumière est faible le matin seulement'], 'La fermeture limite la transpiration mais aussi l\'entrée du CO<sub>2</sub>.'),
        Q('Quel glucide figure comme produit dans l\'équation bilan de la photosynthèse ?', ['Le glucose', 'Le glycogène', 'L\'urée', 'L\'ADN'], 'Le glucose est ensuite transformé en saccharose, en amidon ou en cellulose.'),
      ],
    },
    {
      class: 'f5', classes: [5, 12], file: 'photosynthese-echanges-gazeux-et-respiration-des-vegetaux', id: 5005, topic: 'Photosynthèse: Échanges gazeux et respiration des végétaux',
      questions: [
        Q('À l\'obscurité, quels échanges gazeux une plante verte réalise-t-elle ?', ['Elle absorbe du dioxygène et rejette du CO<sub>2</sub> (respiration)', 'Elle absorbe du CO<sub>2</sub> et rejette du dioxygène', 'Aucun échange', 'Elle rejette de l\'azote'], 'Sans lumière, seule la respiration a lieu.'),
        Q('À fort éclairement, quels échanges gazeux apparents mesure-t-on chez une plante verte ?', ['Une absorption de CO<sub>2</sub> et un rejet de dioxygène', 'Un rejet de CO<sub>2</sub> et une absorption de dioxygène', 'Aucun échange', 'Un rejet de vapeur d\'eau seulement'], 'La photosynthèse l\'emporte alors largement sur la respiration.'),
        Q('La respiration des végétaux s\'arrête-t-elle à la lumière ?', ['Non, elle continue jour et nuit', 'Oui, totalement', 'Oui, seulement dans les feuilles', 'Elle n\'existe que le jour'], 'Les échanges mesurés le jour sont le bilan des deux phénomènes.'),
        Q('Quel appareil mesure en continu la teneur en dioxygène d\'un milieu ?', ['Une sonde (électrode) à dioxygène reliée à un ordinateur (ExAO)', 'Un thermomètre', 'Un pH-mètre', 'Un ampèremètre'], 'On suit ainsi la photosynthèse d\'une suspension d\'algues.'),
        Q('Dans une enceinte contenant des algues, la teneur en dioxygène augmente à la lumière. Que se passe-t-il quand on éteint ?', ['Elle diminue lentement', 'Elle augmente plus vite', 'Elle reste constante', 'Elle devient nulle instantanément'], 'Les algues continuent de respirer et consomment le dioxygène.'),
        Q('Quels organites de la cellule chlorophyllienne réalisent la respiration ?', ['Les mitochondries', 'Les chloroplastes', 'Les vacuoles', 'Les noyaux'], 'Les chloroplastes réalisent la photosynthèse.'),
        Q('Quelle relation existe entre photosynthèse et respiration ?', ['Les produits de l\'une sont les réactifs de l\'autre', 'Elles produisent les mêmes gaz', 'Elles n\'ont aucun lien', 'Elles se déroulent toutes deux uniquement la nuit'], 'La photosynthèse consomme CO<sub>2</sub> et eau, la respiration les rejette.'),
        Q('Pourquoi déconseille-t-on de garder beaucoup de plantes dans une chambre fermée la nuit ?', ['La nuit, elles consomment du dioxygène et rejettent du CO<sub>2</sub>', 'Elles rejettent du dioxygène toxique', 'Elles attirent les serpents', 'Elles absorbent la chaleur'], 'L\'effet reste faible, mais c\'est le sens des échanges nocturnes.'),
        Q('Pourquoi une forêt est-elle un « puits de carbone » ?', ['En grandissant, les arbres stockent dans leur bois le carbone pris au CO<sub>2</sub>', 'Elle rejette beaucoup de CO<sub>2</sub> le jour', 'Elle détruit le dioxygène', 'Elle produit du pétrole'], 'La déforestation libère au contraire ce carbone.'),
        Q('Quelle est l\'équation bilan de la respiration ?', ['C<sub>6</sub>H<sub>12</sub>O<sub>6</sub> + 6 O<sub>2</sub> → 6 CO<sub>2</sub> + 6 H<sub>2</sub>O + énergie', '6 CO<sub>2</sub> + 6 H<sub>2</sub>O → C<sub>6</sub>H<sub>12</sub>O<sub>6</sub> + 6 O<sub>2</sub>', 'C<sub>6</sub>H<sub>12</sub>O<sub>6</sub> → 2 C<sub>2</sub>H<sub>5</sub>OH + 2 CO<sub>2</sub>', 'O<sub>2</sub> + H<sub>2</sub> → H<sub>2</sub>O'], 'C\'est l\'inverse du bilan de la photosynthèse.'),
      ],
    },
    {
      class: 'f5', classes: [5, 12], file: 'ecosystemes-structure-d-un-ecosysteme', id: 5006, topic: "Écosystèmes: Structure d'un écosystème",
      questions: [
        ...glossary(506, [
          ['le biotope', 'le milieu physique et chimique où vivent les êtres vivants d\'un écosystème', 'Il est caractérisé par le sol, le climat, l\'eau, la lumière.'],
          ['la biocénose', 'l\'ensemble des êtres vivants d\'un écosystème', 'Biotope + biocénose = écosystème.'],
          ['une population', 'l\'ensemble des individus d\'une même espèce vivant dans un même milieu', 'Les tilapias d\'un lac forment une population.'],
          ['une espèce', 'un ensemble d\'individus semblables capables de se reproduire entre eux et d\'avoir une descendance fertile', 'Le cheval et l\'âne appartiennent à deux espèces : le mulet est stérile.'],
          ['la niche écologique', 'la place et le rôle d\'une espèce dans l\'écosystème (alimentation, habitat, activité)', 'Deux espèces ne peuvent pas occuper durablement la même niche.'],
          ['un facteur abiotique', 'un facteur physique ou chimique du milieu qui agit sur les êtres vivants', 'La température, la lumière, l\'humidité et le pH sont des facteurs abiotiques.'],
        ]),
        Q('Lequel de ces facteurs est biotique ?', ['La présence de prédateurs', 'La température', 'La lumière', 'Le pH du sol'], 'Un facteur biotique est lié aux êtres vivants.'),
        Q('Quel écosystème se développe sur les côtes vaseuses du Littoral et du Sud-Ouest camerounais ?', ['La mangrove', 'La steppe', 'La savane arbustive', 'La forêt de montagne'], 'Les palétuviers y supportent l\'eau salée et la marée.'),
        Q('Quel écosystème couvre une grande partie du Sud et de l\'Est du Cameroun ?', ['La forêt dense humide', 'Le désert', 'La steppe', 'La toundra'], 'Elle bénéficie d\'un climat chaud et très pluvieux.'),
        Q('Quel facteur explique surtout le passage de la forêt à la savane puis à la steppe du Sud vers le Nord du Cameroun ?', ['La diminution des pluies', 'L\'augmentation de l\'altitude', 'La diminution de la lumière', 'L\'augmentation de la pollution'], 'La saison sèche s\'allonge vers le Nord.'),
        Q('Comment appelle-t-on le relevé de toutes les espèces présentes sur une surface donnée ?', ['Un inventaire (relevé floristique ou faunistique)', 'Une chromatographie', 'Une radiographie', 'Un antibiogramme'], 'On utilise souvent un quadrat pour délimiter la surface.'),
        Q('Pourquoi les êtres vivants d\'un écosystème sont-ils dits interdépendants ?', ['Ils dépendent les uns des autres pour se nourrir, se reproduire ou s\'abriter', 'Ils vivent tous seuls', 'Ils ont tous le même régime', 'Ils sont tous de la même espèce'], 'La disparition d\'une espèce affecte les autres.'),
        Q('Quel appareil mesure la quantité de pluie tombée ?', ['Le pluviomètre', 'Le thermomètre', 'L\'anémomètre', 'Le baromètre'], 'L\'anémomètre mesure la vitesse du vent.'),
      ],
    },
    {
      class: 'f5', classes: [5, 12], file: 'ecosystemes-les-relations-entre-etres-vivants', id: 5007, topic: 'Écosystèmes: Les relations entre êtres vivants',
      questions: [
        ...facts(507, RELATIONS, [
          { q: (r) => `Comment appelle-t-on ${r.d} ?`, key: 'r', note: (r) => `Exemple : ${r.ex}.` },
          { q: (r) => `Quelle relation existe entre ${r.ex} ?`, key: 'r', note: (r) => `C'est ${r.r} : ${r.d}.` },
        ]),
        Q('Quelles bactéries vivent en symbiose dans les nodosités des racines du haricot et de l\'arachide ?', ['Les Rhizobium, qui fixent l\'azote de l\'air', 'Les vibrions', 'Les bacilles de Koch', 'Les salmonelles'], 'La plante leur fournit des sucres, elles lui fournissent de l\'azote.'),
        Q('Comment appelle-t-on l\'association entre les racines d\'une plante et un champignon ?', ['Une mycorhize', 'Un lichen', 'Une nodosité', 'Un parasite'], 'Le champignon aide la plante à absorber l\'eau et les sels minéraux.'),
        Q('Qu\'arrive-t-il en général à la population de proies quand le nombre de prédateurs diminue fortement ?', ['Elle augmente', 'Elle diminue aussitôt', 'Elle disparaît', 'Elle ne change jamais'], 'Puis la nourriture des proies peut devenir limitante.'),
        Q('Quel est le rôle du parasite vis-à-vis de son hôte ?', ['Il se nourrit à ses dépens et lui nuit', 'Il lui fournit de la nourriture', 'Il le protège des prédateurs', 'Il l\'aide à respirer'], 'Le ténia, la tique ou le plasmodium sont des parasites.'),
        Q('Pourquoi les pollinisateurs et les plantes à fleurs sont-ils dans une relation à bénéfice réciproque ?', ['L\'insecte se nourrit de nectar et transporte le pollen', 'L\'insecte mange les feuilles', 'La plante mange l\'insecte', 'Ils se disputent la lumière'], 'On parle de mutualisme.'),
      ],
    },
    {
      class: 'f5', classes: [5, 12], file: 'ecosystemes-reseaux-trophiques-et-flux-d-energie', id: 5008, topic: "Écosystèmes: Réseaux trophiques et flux d'énergie",
      questions: [
        ...glossary(508, [
          ['un producteur primaire', 'un être vivant qui fabrique sa matière organique à partir de matière minérale', 'Ce sont les végétaux chlorophylliens et les algues.'],
          ['un consommateur primaire', 'un herbivore qui se nourrit directement de producteurs', 'Il occupe le deuxième niveau trophique.'],
          ['un décomposeur', 'un être vivant qui transforme la matière organique morte en matière minérale', 'Bactéries et champignons du sol.'],
          ['un niveau trophique', 'le rang occupé par un être vivant dans une chaîne alimentaire', 'Producteurs, consommateurs primaires, secondaires…'],
          ['la biomasse', 'la masse de matière vivante présente à un moment donné', 'Elle s\'exprime par exemple en kg par hectare.'],
          ['un réseau trophique', 'l\'ensemble des chaînes alimentaires reliées entre elles dans un écosystème', 'Un même animal mange souvent plusieurs espèces.'],
        ]),
        Q('Quelle part environ de l\'énergie d\'un niveau trophique passe au niveau suivant ?', ['Environ 10 %', 'Environ 90 %', '100 %', 'Environ 50 %'], 'Le reste est surtout perdu par la respiration et sous forme de chaleur.'),
        Q('Pourquoi les chaînes alimentaires ont-elles rarement plus de 4 ou 5 maillons ?', ['L\'énergie disponible diminue fortement à chaque niveau', 'Les carnivores n\'ont pas faim', 'Les producteurs manquent de lumière', 'Les décomposeurs s\'y opposent'], 'Il ne reste pas assez d\'énergie pour nourrir un niveau de plus.'),
        Q('Pourquoi une pyramide des biomasses a-t-elle une large base ?', ['La biomasse des producteurs est la plus grande', 'Les carnivores sont les plus lourds', 'Les décomposeurs sont à la base', 'Elle est toujours renversée'], 'Chaque niveau ne transforme qu\'une petite partie de la matière qu\'il consomme.'),
        Q('Pourquoi certains pesticides sont-ils plus concentrés chez les grands carnivores que dans les plantes ?', ['Ils s\'accumulent à chaque maillon de la chaîne (bioaccumulation)', 'Les carnivores les fabriquent', 'Les plantes les détruisent', 'Ils s\'évaporent chez les herbivores'], 'Ils sont peu éliminés par les organismes.'),
        Q('Quelle est la source d\'énergie de presque tous les écosystèmes ?', ['Le Soleil', 'Le sol', 'Les volcans', 'Le vent'], 'Les producteurs captent l\'énergie lumineuse.'),
        Q('À quel niveau trophique se place un carnivore qui mange des herbivores ?', ['Consommateur secondaire', 'Producteur', 'Consommateur primaire', 'Décomposeur'], 'Il est au troisième niveau trophique.'),
      ],
    },
    {
      class: 'f5', classes: [5, 12], file: 'geologie-volcanisme-et-seismes', id: 5009, topic: 'Géologie: Volcanisme et séismes',
      questions: [
        Q('De quoi dépend surtout le caractère effusif ou explosif d\'une éruption ?', ['De la viscosité du magma et de sa richesse en gaz', 'De la couleur de la lave', 'De l\'heure de l\'éruption', 'De la hauteur de la forêt'], 'Un magma visqueux retient les gaz, qui s\'échappent violemment.'),
        Q('Quel type de lave donne des coulées longues et fluides ?', ['Une lave basaltique, pauvre en silice', 'Une lave très riche en silice', 'Une lave froide', 'Une lave solide'], 'Elle caractérise le volcanisme effusif.'),
        Q('Comment appelle-t-on un nuage brûlant de gaz et de cendres qui dévale les pentes lors d\'une éruption explosive ?', ['Une nuée ardente', 'Une coulée de basalte', 'Un geyser', 'Un tsunami'], 'Elle est l\'un des phénomènes volcaniques les plus meurtriers.'),
        Q('Où se situent la plupart des volcans actifs de la Terre ?', ['Le long des limites de plaques (dorsales, zones de subduction)', 'Au centre des déserts', 'Au pôle Nord uniquement', 'Uniquement en Afrique'], 'Certains, comme ceux d\'Hawaï, sont sur des points chauds.'),
        Q('Quel gaz, rejeté par les volcans, s\'est accumulé au fond du lac Nyos avant la catastrophe de 1986 ?', ['Le dioxyde de carbone', 'Le dioxygène', 'Le diazote', 'L\'hélium'], 'Lourd, il s\'est répandu dans les vallées et a asphyxié les habitants.'),
        Q('Comment appelle-t-on l\'étude et la surveillance des volcans ?', ['La volcanologie', 'La météorologie', 'La cardiologie', 'L\'océanographie'], 'Les volcanologues mesurent la sismicité, les gaz et la déformation du sol.'),
        Q('Quels indices peuvent annoncer une éruption ?', ['Des séismes plus fréquents, un gonflement du volcan, des rejets de gaz', 'Une baisse de la température de l\'air', 'L\'arrivée de la saison des pluies', 'La floraison des arbres'], 'Ils traduisent la montée du magma.'),
        Q('Quelles ondes sismiques ne traversent pas les liquides ?', ['Les ondes S', 'Les ondes P', 'Toutes les ondes', 'Aucune onde'], 'Leur arrêt a révélé le noyau externe liquide.'),
        Q('Quelles ondes sismiques arrivent les premières à une station d\'enregistrement ?', ['Les ondes P', 'Les ondes S', 'Les ondes de surface', 'Elles arrivent toutes en même temps'], 'Ce sont les plus rapides.'),
        Q('Comment appelle-t-on l\'ensemble des traces d\'un séisme enregistré ?', ['Un sismogramme', 'Un électrocardiogramme', 'Un caryotype', 'Un thermogramme'], 'Il est produit par un sismographe.'),
        Q('Quelle est la différence entre magnitude et intensité d\'un séisme ?', ['La magnitude mesure l\'énergie libérée, l\'intensité les effets observés en un lieu', 'Il n\'y a aucune différence', 'L\'intensité mesure l\'énergie au foyer', 'La magnitude dépend du lieu d\'observation'], 'Un séisme a une seule magnitude mais des intensités variables selon les lieux.'),
        Q('Pourquoi la région du mont Cameroun connaît-elle parfois de petits séismes ?', ['Elle est située sur une zone volcanique active', 'Elle est traversée par une dorsale océanique', 'Elle est une zone de collision comme l\'Himalaya', 'Elle subit des marées terrestres exceptionnelles'], 'La remontée du magma fracture les roches.'),
      ],
    },
    // Seconde C only.
    {
      class: 'f12', file: 'biochimie-les-molecules-du-vivant', id: 12001, topic: 'Biochimie: Les molécules du vivant',
      questions: [
        ...facts(1201, [
          { m: 'l\'amidon', f: 'un glucide de réserve des végétaux', n: 'C\'est une longue chaîne de glucose ; il bleuit l\'eau iodée.' },
          { m: 'le glycogène', f: 'un glucide de réserve des animaux', n: 'Il est stocké dans le foie et les muscles.' },
          { m: 'la cellulose', f: 'un glucide constituant la paroi des cellules végétales', n: 'L\'Homme ne la digère pas : elle forme les fibres alimentaires.' },
          { m: 'l\'hémoglobine', f: 'une protéine qui transporte le dioxygène', n: 'Elle contient du fer et se trouve dans les globules rouges.' },
          { m: 'l\'ADN', f: 'un acide nucléique qui porte l\'information génétique', n: 'Il forme une double hélice de nucléotides.' },
          { m: 'un triglycéride', f: 'un lipide de réserve formé de glycérol et de trois acides gras', n: 'Les triglycérides forment les graisses et les huiles.' },
        ], [
          { q: (r) => `Qu'est-ce que ${r.m} ?`.replace("que un ", "qu'un "), key: 'f' },
          { q: (r) => `Quelle molécule est ${r.f} ?`, key: 'm' },
        ]),
        Q('Quelle est la molécule la plus abondante dans une cellule ?', ['L\'eau', 'L\'ADN', 'Le glucose', 'Les lipides'], 'Elle représente environ 70 % de la masse des cellules.'),
        Q('Quelles unités s\'enchaînent pour former une protéine ?', ['Les acides aminés', 'Les nucléotides', 'Les molécules de glucose', 'Les acides gras'], 'Il existe 20 acides aminés différents dans les protéines.'),
        Q('Comment s\'appelle la liaison entre deux acides aminés ?', ['La liaison peptidique', 'La liaison hydrogène', 'La liaison ionique', 'La liaison glycosidique'], 'Elle se forme avec élimination d\'une molécule d\'eau.'),
        Q('Quelles unités s\'enchaînent pour former l\'ADN ?', ['Les nucléotides', 'Les acides aminés', 'Les oses', 'Les acides gras'], 'Chaque nucléotide comprend un sucre, un phosphate et une base azotée.'),
        Q('Quel élément chimique est présent dans toutes les protéines mais absent des glucides ?', ['L\'azote', 'Le carbone', 'L\'hydrogène', 'L\'oxygène'], 'Les glucides ne contiennent que C, H et O.'),
        Q('Quelle base azotée de l\'ARN remplace la thymine de l\'ADN ?', ['L\'uracile', 'L\'adénine', 'La guanine', 'La cytosine'], 'L\'ARN contient A, U, G et C.'),
        Q('Quel réactif colore les protéines en violet ?', ['Le réactif du biuret', 'L\'eau iodée', 'La liqueur de Fehling', 'Le Soudan III'], 'Le Soudan III colore les lipides en rouge.'),
        Q('Quelle propriété caractérise les lipides ?', ['Ils sont insolubles dans l\'eau', 'Ils sont tous sucrés', 'Ils contiennent toujours de l\'azote', 'Ils se dissolvent dans l\'eau froide'], 'Ils sont solubles dans les solvants organiques.'),
        Q('Quels lipides forment la double couche des membranes cellulaires ?', ['Les phospholipides', 'Les triglycérides', 'Le cholestérol seul', 'Les cires'], 'Ils ont une tête hydrophile et deux queues hydrophobes.'),
        Q('Quels deux oses forment le saccharose (sucre de canne) ?', ['Le glucose et le fructose', 'Le glucose et le galactose', 'Deux molécules de glucose', 'Le fructose et le ribose'], 'Le lactose est formé de glucose et de galactose.'),
      ],
    },
    {
      class: 'f12', file: 'geologie-les-fossiles-et-la-datation', id: 12002, topic: 'Géologie: Les fossiles et la datation',
      questions: [
        ...glossary(1202, [
          ['un fossile', 'un reste ou une trace d\'être vivant conservé dans une roche', 'Coquilles, os, empreintes de feuilles ou de pas.'],
          ['le principe de superposition', 'le principe selon lequel une couche sédimentaire est plus récente que celle qu\'elle recouvre', 'Il s\'applique à des couches non renversées.'],
          ['le principe de recoupement', 'le principe selon lequel une structure qui en coupe une autre lui est postérieure', 'Une faille est plus récente que les couches qu\'elle décale.'],
          ['un fossile stratigraphique', 'un fossile d\'une espèce répandue ayant vécu peu de temps, qui sert à dater les couches', 'Les ammonites en sont de bons exemples.'],
          ['la datation relative', 'la méthode qui classe des événements géologiques dans l\'ordre chronologique sans donner leur âge en années', 'Elle repose sur les principes de stratigraphie.'],
          ['la datation absolue', 'la méthode qui donne l\'âge d\'une roche en années grâce à la radioactivité', 'On parle aussi de radiochronologie.'],
        ]),
        Q('Quel est l\'âge de la Terre ?', ['Environ 4,6 milliards d\'années', 'Environ 6 000 ans', 'Environ 65 millions d\'années', 'Environ 100 milliards d\'années'], 'Il a été obtenu par datation radiométrique des météorites.'),
        Q('Quand les dinosaures non aviens ont-ils disparu ?', ['Il y a environ 66 millions d\'années', 'Il y a environ 10 000 ans', 'Il y a environ 1 milliard d\'années', 'Il y a environ 2 000 ans'], 'Cette extinction marque la fin du Crétacé (ère secondaire).'),
        Q('Pourquoi le carbone 14 ne sert-il pas à dater des roches de plusieurs millions d\'années ?', ['Il n\'en reste plus de quantité mesurable après environ 50 000 ans', 'Il ne se trouve que dans les roches volcaniques', 'Il ne se désintègre jamais', 'Il est trop lourd'], 'On utilise d\'autres éléments radioactifs pour les roches anciennes.'),
        Q('Quelles conditions favorisent la fossilisation ?', ['Un enfouissement rapide dans des sédiments, à l\'abri de l\'air', 'Une exposition prolongée au soleil', 'Un séjour à la surface du sol', 'La présence de nombreux décomposeurs'], 'Les parties dures (os, coquilles) se conservent le mieux.'),
        Q('Quel groupe d\'animaux marins à coquille enroulée caractérise l\'ère secondaire ?', ['Les ammonites', 'Les mammouths', 'Les trilobites', 'Les dinosaures'], 'Les trilobites caractérisent l\'ère primaire.'),
      ],
    },
    {
      class: 'f5', classes: [5, 12], file: 'cellule-les-phases-de-la-mitose', id: 5010, topic: 'Cellule: Les phases de la mitose',
      questions: [
        ...facts(510, [
          { p: 'la prophase', e: 'les chromosomes se condensent et l\'enveloppe du noyau disparaît' },
          { p: 'la métaphase', e: 'les chromosomes s\'alignent sur la plaque équatoriale' },
          { p: 'l\'anaphase', e: 'les chromatides de chaque chromosome se séparent et migrent vers les pôles' },
          { p: 'la télophase', e: 'les chromosomes se décondensent et deux noyaux se reforment' },
          { p: 'l\'interphase', e: 'l\'ADN se réplique et chaque chromosome acquiert deux chromatides' },
        ], [
          { q: (r) => `Au cours de quelle phase du cycle cellulaire ${r.e} ?`, key: 'p', note: (r) => `Pendant ${r.p}, ${r.e}.` },
          { q: (r) => `Que se passe-t-il principalement pendant ${r.p} ?`, key: 'e', note: (r) => `Pendant ${r.p}, ${r.e}.` },
        ]),
        Q('Où observe-t-on facilement des cellules en mitose chez une plante ?', ['À l\'extrémité des racines (méristème)', 'Dans les feuilles âgées', 'Dans le bois mort', 'Dans les pétales fanés'], 'On utilise souvent des racines d\'oignon ou d\'ail.'),
        Q('Comment le cytoplasme se divise-t-il chez une cellule animale en fin de mitose ?', ['Par un étranglement de la cellule', 'Par la formation d\'une paroi de cellulose', 'Il ne se divise pas', 'Par éclatement de la cellule'], 'Chez les végétaux, une nouvelle paroi se forme entre les deux cellules filles.'),
        Q('Comment appelle-t-on l\'ensemble des fibres qui déplacent les chromosomes pendant la mitose ?', ['Le fuseau de division (fuseau achromatique)', 'La membrane nucléaire', 'Le réticulum', 'La paroi'], 'Il est formé de microtubules.'),
        Q('Quel est le résultat d\'une mitose ?', ['Deux cellules filles génétiquement identiques à la cellule mère', 'Quatre cellules à n chromosomes', 'Une cellule à 4n chromosomes', 'Deux cellules génétiquement différentes'], 'La mitose assure la croissance et le renouvellement des tissus.'),
        Q('Par quelle région les deux chromatides d\'un chromosome sont-elles reliées ?', ['Le centromère', 'Le centriole', 'Le nucléole', 'Le ribosome'], 'Elles se séparent au niveau du centromère en anaphase.'),
      ],
    },
    {
      class: 'f5', classes: [5, 12], file: 'ecosystemes-l-homme-et-les-ecosystemes', id: 5011, topic: "Écosystèmes: L'Homme et les écosystèmes",
      questions: [
        Q('Quelle est la principale cause de la disparition des forêts tropicales ?', ['L\'exploitation du bois et l\'extension des cultures', 'Les tremblements de terre', 'Les éruptions volcaniques', 'Les marées'], 'L\'agriculture sur brûlis et l\'exploitation forestière en sont les principales causes.'),
        Q('Quelle conséquence la déforestation a-t-elle sur le climat ?', ['Elle augmente la teneur de l\'air en CO<sub>2</sub> et renforce l\'effet de serre', 'Elle refroidit la planète', 'Elle augmente la quantité de dioxygène', 'Elle n\'a aucun effet'], 'Le carbone stocké dans les arbres est libéré.'),
        Q('Qu\'est-ce que la biodiversité ?', ['La diversité des espèces, des gènes et des écosystèmes', 'Le nombre d\'habitants d\'un pays', 'La quantité de pluie annuelle', 'La masse des animaux d\'élevage'], 'Elle se mesure à plusieurs échelles.'),
        Q('Qu\'est-ce qu\'une espèce endémique ?', ['Une espèce qui ne vit naturellement que dans une région précise', 'Une espèce présente partout sur Terre', 'Une espèce disparue', 'Une espèce domestique'], 'Les milieux isolés, comme les montagnes, en abritent beaucoup.'),
        Q('Pourquoi l\'introduction d\'une espèce étrangère peut-elle menacer un écosystème ?', ['Elle peut concurrencer ou dévorer les espèces locales', 'Elle augmente toujours la biodiversité', 'Elle purifie l\'eau', 'Elle n\'a jamais d\'effet'], 'On parle d\'espèce invasive.'),
        Q('Quel phénomène provoque l\'excès d\'engrais entraîné dans un lac ?', ['L\'eutrophisation', 'La photosynthèse', 'La désertification', 'La fossilisation'], 'Les algues prolifèrent puis leur décomposition consomme le dioxygène.'),
        Q('Qu\'est-ce que la désertification ?', ['La dégradation des terres en zones sèches, due au climat et aux activités humaines', 'La formation d\'une forêt', 'L\'augmentation des pluies', 'La montée des océans'], 'Elle menace notamment le Nord du Cameroun.'),
        Q('Quel gaz à effet de serre est surtout produit par les rizières et l\'élevage des ruminants ?', ['Le méthane', 'Le dioxygène', 'Le diazote', 'L\'argon'], 'Il est produit par des fermentations en absence de dioxygène.'),
        Q('Qu\'est-ce que le développement durable ?', ['Un développement qui répond aux besoins présents sans compromettre ceux des générations futures', 'Une croissance sans limite de la production', 'L\'arrêt de toute activité humaine', 'L\'exploitation maximale des forêts'], 'Il concilie économie, société et environnement.'),
        Q('Quel comportement limite la pollution par les sachets plastiques ?', ['Utiliser des sacs réutilisables', 'Brûler les sachets dans la cour', 'Les jeter dans les caniveaux', 'Les enterrer dans les champs'], 'Les plastiques se dégradent très lentement.'),
        Q('Pourquoi le braconnage menace-t-il l\'équilibre des écosystèmes ?', ['Il fait disparaître des espèces qui jouent un rôle dans les réseaux trophiques', 'Il augmente le nombre de prédateurs', 'Il améliore la fertilité des sols', 'Il protège les plantes'], 'Les éléphants, par exemple, dispersent les graines de nombreux arbres.'),
        Q('Quelle pratique agricole préserve le mieux la fertilité des sols ?', ['L\'agroforesterie et la rotation des cultures', 'Le brûlis répété chaque année', 'La monoculture sans apport', 'Le labour des pentes dans le sens de la pente'], 'Les arbres et les légumineuses enrichissent le sol.'),
        Q('Qu\'est-ce qu\'une aire protégée ?', ['Un espace où les activités humaines sont réglementées pour conserver la nature', 'Une zone industrielle', 'Une ville nouvelle', 'Un marché'], 'Parcs nationaux et réserves de faune sont des aires protégées.'),
      ],
    },
    {
      class: 'f12', file: 'ecosystemes-les-cycles-du-carbone-et-de-l-azote', id: 12003, topic: "Écosystèmes: Les cycles du carbone et de l'azote",
      questions: [
        Q('Quel phénomène biologique retire du CO<sub>2</sub> de l\'atmosphère ?', ['La photosynthèse', 'La respiration', 'La fermentation', 'La décomposition'], 'Le carbone est alors stocké dans la matière organique.'),
        Q('Quels phénomènes rendent le carbone à l\'atmosphère sous forme de CO<sub>2</sub> ?', ['La respiration, la décomposition et les combustions', 'La photosynthèse seule', 'La formation des roches calcaires seule', 'L\'évaporation de l\'eau'], 'Les combustions de bois et de pétrole en rejettent beaucoup.'),
        Q('D\'où viennent le charbon et le pétrole ?', ['De matière organique enfouie et transformée pendant des millions d\'années', 'Du magma', 'De l\'eau de mer évaporée', 'Des météorites'], 'Ce sont des combustibles fossiles.'),
        Q('Pourquoi la combustion des combustibles fossiles perturbe-t-elle le cycle du carbone ?', ['Elle libère rapidement du carbone stocké depuis des millions d\'années', 'Elle fixe du CO<sub>2</sub>', 'Elle produit du dioxygène', 'Elle refroidit l\'atmosphère'], 'La teneur de l\'air en CO<sub>2</sub> augmente.'),
        Q('Quel grand réservoir dissout une grande partie du CO<sub>2</sub> atmosphérique ?', ['Les océans', 'Les déserts', 'Les glaciers', 'Les volcans'], 'Une partie est ensuite stockée dans les roches calcaires.'),
        Q('Sous quelle forme les plantes absorbent-elles surtout l\'azote du sol ?', ['Sous forme de nitrates', 'Sous forme de diazote de l\'air', 'Sous forme de protéines', 'Sous forme d\'urée uniquement'], 'Les nitrates sont absorbés par les racines.'),
        Q('Les plantes peuvent-elles utiliser directement le diazote (N<sub>2</sub>) de l\'air ?', ['Non, sauf grâce à des bactéries fixatrices comme les Rhizobium', 'Oui, toutes par leurs feuilles', 'Oui, par leurs fleurs', 'Oui, par leurs stomates la nuit'], 'Le diazote représente pourtant environ 78 % de l\'air.'),
        Q('Comment appelle-t-on la transformation de l\'ammonium en nitrates par des bactéries du sol ?', ['La nitrification', 'La dénitrification', 'La fixation', 'La photosynthèse'], 'Elle se fait en deux étapes, par l\'intermédiaire des nitrites.'),
        Q('Comment appelle-t-on la transformation des nitrates en diazote par des bactéries ?', ['La dénitrification', 'La nitrification', 'L\'ammonification', 'La respiration'], 'Elle a lieu dans les sols pauvres en dioxygène.'),
        Q('Comment l\'azote passe-t-il des plantes aux animaux ?', ['Par l\'alimentation : les animaux consomment les protéines végétales', 'Par la respiration', 'Par la peau', 'Par l\'eau de boisson seulement'], 'Les animaux ne fixent pas l\'azote de l\'air.'),
        Q('Quels êtres vivants transforment les cadavres et les excréments en ammonium ?', ['Les décomposeurs (bactéries et champignons)', 'Les plantes vertes', 'Les herbivores', 'Les carnivores'], 'C\'est l\'ammonification.'),
        Q('Quel est le pourcentage approximatif de diazote dans l\'air ?', ['78 %', '21 %', '0,04 %', '50 %'], 'Le dioxygène représente environ 21 % et le CO<sub>2</sub> environ 0,04 %.'),
        Q('Pourquoi dit-on que la matière circule en cycle dans un écosystème ?', ['Les éléments passent du milieu aux êtres vivants puis retournent au milieu', 'La matière disparaît à chaque niveau', 'Les êtres vivants créent la matière', 'L\'énergie revient au Soleil'], 'L\'énergie, elle, ne se recycle pas : elle traverse l\'écosystème.'),
        Q('Quelle activité humaine augmente le plus les apports de nitrates dans les rivières ?', ['L\'usage excessif d\'engrais azotés', 'La pêche', 'La marche à pied', 'La lecture'], 'Les nitrates en excès favorisent l\'eutrophisation.'),
        Q('Quelle roche sédimentaire stocke du carbone sous forme de carbonate de calcium ?', ['Le calcaire', 'Le granite', 'Le basalte', 'Le gneiss'], 'Il se forme en partie à partir de coquilles et de squelettes d\'organismes marins.'),
      ],
    },
  ];
}
