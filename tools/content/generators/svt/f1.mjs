// SVT Sixième: le vivant et ses caractéristiques, la classification simple,
// la nutrition des plantes vertes, l'environnement. Reviewed fact tables and
// hand-written questions (choice a is the key).
import { facts, glossary, cap } from './_engine.mjs';

export const subject = 'SVT';
const Q = (question, answers, explanation) => ({ question, answers, explanation });

const VERTEBRES = [
  ['la chèvre', 'les mammifères', 'Elle a des poils et allaite ses petits.'],
  ['la chauve-souris', 'les mammifères', 'Elle vole, mais elle a des poils et allaite ses petits : ce n\'est pas un oiseau.'],
  ['le dauphin', 'les mammifères', 'Il vit dans l\'eau, mais il respire par des poumons et allaite ses petits.'],
  ["l'hippopotame", 'les mammifères', 'Il allaite ses petits.'],
  ['la poule', 'les oiseaux', 'Son corps est couvert de plumes ; elle a un bec et pond des œufs.'],
  ["l'autruche", 'les oiseaux', 'Elle ne vole pas, mais son corps est couvert de plumes.'],
  ['le pigeon', 'les oiseaux', 'Son corps est couvert de plumes et ses membres antérieurs sont des ailes.'],
  ['le crocodile', 'les reptiles', 'Sa peau sèche est couverte d\'écailles et il respire par des poumons.'],
  ['le python', 'les reptiles', 'C\'est un serpent : peau couverte d\'écailles, respiration pulmonaire.'],
  ['la tortue', 'les reptiles', 'Elle a des écailles et une carapace, et pond des œufs à coquille.'],
  ['le margouillat', 'les reptiles', 'C\'est un lézard : peau sèche couverte d\'écailles.'],
  ['le caméléon', 'les reptiles', 'C\'est un lézard à peau couverte d\'écailles.'],
  ['la grenouille', 'les amphibiens', 'Sa peau est nue et humide ; son têtard vit dans l\'eau.'],
  ['le crapaud', 'les amphibiens', 'Sa peau est nue ; il pond ses œufs dans l\'eau.'],
  ['le tilapia', 'les poissons', 'Il a des nageoires, des écailles et respire par des branchies.'],
  ['le requin', 'les poissons', 'Il a des nageoires et respire par des branchies.'],
  ['le silure', 'les poissons', 'Il vit dans l\'eau, a des nageoires et respire par des branchies.'],
  ["l'hippocampe", 'les poissons', 'Malgré sa forme, c\'est un poisson : il respire par des branchies.'],
];

const INVERTEBRES = [
  ['la mouche', 'les insectes'], ['le papillon', 'les insectes'], ['la fourmi', 'les insectes'], ['le moustique', 'les insectes'],
  ['le criquet', 'les insectes'], ["l'abeille", 'les insectes'], ['le termite', 'les insectes'],
  ["l'araignée", 'les arachnides'], ['le scorpion', 'les arachnides'], ['la tique', 'les arachnides'],
  ['le crabe', 'les crustacés'], ['la crevette', 'les crustacés'],
  ["l'escargot", 'les mollusques'], ["l'huître", 'les mollusques'], ['la pieuvre', 'les mollusques'],
  ['le ver de terre', 'les annélides'], ['le mille-pattes', 'les myriapodes'],
];
const INV_NOTE = {
  'les insectes': 'Un insecte a 6 pattes et un corps en trois parties : tête, thorax, abdomen.',
  'les arachnides': 'Un arachnide a 8 pattes et pas d\'antennes.',
  'les crustacés': 'Les crustacés ont une carapace et deux paires d\'antennes ; la plupart vivent dans l\'eau.',
  'les mollusques': 'Les mollusques ont un corps mou, souvent protégé par une coquille.',
  'les annélides': 'Les annélides sont des vers au corps formé d\'anneaux.',
  'les myriapodes': 'Les myriapodes ont de très nombreuses paires de pattes.',
};

const COTYLEDONS = [
  ['le maïs', 'une monocotylédone'], ['le riz', 'une monocotylédone'], ["le palmier à huile", 'une monocotylédone'],
  ['le sorgho', 'une monocotylédone'], ['le mil', 'une monocotylédone'], ['la canne à sucre', 'une monocotylédone'],
  ['le haricot', 'une dicotylédone'], ["l'arachide", 'une dicotylédone'], ['le manguier', 'une dicotylédone'],
  ['le cacaoyer', 'une dicotylédone'], ['le manioc', 'une dicotylédone'], ['la tomate', 'une dicotylédone'],
];

const REGIMES = [
  ['la chèvre', 'herbivore'], ['le mouton', 'herbivore'], ["l'éléphant", 'herbivore'], ["l'antilope", 'herbivore'], ['le criquet', 'herbivore'],
  ['le lion', 'carnivore'], ['le léopard', 'carnivore'], ['le crocodile', 'carnivore'],
  ['le porc', 'omnivore'], ["l'Homme", 'omnivore'], ['le chimpanzé', 'omnivore'],
  ['le pangolin', 'insectivore'], ['le caméléon', 'insectivore'],
];

const REPRO = [
  ['la poule', 'ovipare'], ['le crocodile', 'ovipare'], ['la tortue', 'ovipare'], ['la grenouille', 'ovipare'], ['le python', 'ovipare'],
  ['la chèvre', 'vivipare'], ['la chatte', 'vivipare'], ['la chauve-souris', 'vivipare'], ['le dauphin', 'vivipare'], ['la vache', 'vivipare'],
];

const CHAINES = [
  ["l'herbe", 'le criquet', 'le margouillat', 'le serpent'],
  ["l'herbe", "l'antilope", 'le lion'],
  ['le maïs', 'le rat', 'le python'],
  ['les feuilles de manioc', 'la chenille', "l'oiseau insectivore"],
  ['les algues', 'le tilapia', 'le pélican'],
  ['les graines', 'le tisserin', "l'épervier"],
];

function chaines() {
  const qs = [];
  CHAINES.forEach((c) => {
    const t = c.join(' → ');
    const others = (x) => c.filter((y) => y !== x);
    qs.push(Q(`Dans la chaîne alimentaire ${t}, quel être vivant est le producteur ?`, [c[0], ...others(c[0])],
      `Le producteur est le végétal chlorophyllien placé au début de la chaîne : ${c[0]}.`));
    qs.push(Q(`Dans la chaîne alimentaire ${t}, quel être vivant est le consommateur de premier ordre ?`, [c[1], ...others(c[1])],
      `Le consommateur de premier ordre mange le producteur : c'est un herbivore (${c[1]}).`));
    if (c.length === 4) {
      qs.push(Q(`Dans la chaîne alimentaire ${t}, quel être vivant est le consommateur de deuxième ordre ?`, [c[2], ...others(c[2])],
        `Le consommateur de deuxième ordre mange le consommateur de premier ordre : ${c[2]}.`));
    }
  });
  return qs.map((q) => ({ ...q, answers: q.answers.map(cap) }));
}

export function topics() {
  return [
    {
      class: 'f1', file: 'classification-les-vertebres', id: 1001, topic: 'Classification: Les vertébrés',
      questions: [
        ...facts(101, VERTEBRES.map(([a, g, note]) => ({ a, g, note })), [{ q: (r) => `À quel groupe de vertébrés appartient ${r.a} ?`, key: 'g' }]),
        Q('Quel groupe de vertébrés a le corps couvert de plumes ?', ['Les oiseaux', 'Les mammifères', 'Les reptiles', 'Les poissons'], 'Seuls les oiseaux ont des plumes.'),
        Q('Quel groupe de vertébrés a le corps couvert de poils ?', ['Les mammifères', 'Les oiseaux', 'Les amphibiens', 'Les reptiles'], 'Les poils sont propres aux mammifères.'),
        Q('Quel groupe de vertébrés a une peau nue et humide ?', ['Les amphibiens', 'Les reptiles', 'Les oiseaux', 'Les mammifères'], 'La grenouille et le crapaud ont une peau nue, sans écailles ni poils.'),
        Q('Quel groupe de vertébrés respire par des branchies et se déplace grâce à des nageoires ?', ['Les poissons', 'Les amphibiens', 'Les reptiles', 'Les mammifères'], 'Les branchies prélèvent le dioxygène dissous dans l\'eau.'),
        Q('Quel groupe de vertébrés a une peau sèche couverte d\'écailles et respire par des poumons ?', ['Les reptiles', 'Les poissons', 'Les amphibiens', 'Les oiseaux'], 'Les poissons ont aussi des écailles, mais ils respirent par des branchies.'),
        Q('Quel groupe de vertébrés nourrit ses petits avec le lait de ses mamelles ?', ['Les mammifères', 'Les oiseaux', 'Les reptiles', 'Les poissons'], 'Le mot « mammifère » vient de « mamelle ».'),
        Q('Qu\'est-ce qu\'un vertébré ?', ['Un animal qui possède une colonne vertébrale', 'Un animal qui vit dans l\'eau', 'Un animal sans squelette', 'Un animal qui mange de la viande'], 'La colonne vertébrale est formée de vertèbres.'),
        Q('Lequel de ces animaux n\'est pas un vertébré ?', ["L'escargot", 'Le serpent', 'Le tilapia', 'La grenouille'], "L'escargot n'a pas de squelette interne : c'est un mollusque."),
        Q('Combien de grands groupes de vertébrés étudie-t-on en Sixième ?', ['Cinq', 'Trois', 'Deux', 'Dix'], 'Poissons, amphibiens, reptiles, oiseaux et mammifères.'),
        Q('Quel caractère permet de classer la chauve-souris parmi les mammifères ?', ['Elle a des poils et allaite ses petits', 'Elle vole', 'Elle a des ailes', 'Elle vit la nuit'], 'Voler n\'est pas un caractère de classement : les insectes aussi volent.'),
      ],
    },
    {
      class: 'f1', file: 'classification-les-invertebres', id: 1002, topic: 'Classification: Les invertébrés',
      questions: [
        ...facts(102, INVERTEBRES.map(([a, g]) => ({ a, g, note: INV_NOTE[g] })), [{ q: (r) => `À quel groupe d'invertébrés appartient ${r.a} ?`, key: 'g' }]),
        Q('Combien de pattes possède un insecte adulte ?', ['6', '8', '4', '10'], 'Trois paires de pattes, toutes fixées sur le thorax.'),
        Q('Combien de pattes possède une araignée ?', ['8', '6', '4', '10'], "L'araignée est un arachnide : quatre paires de pattes."),
        Q('En combien de parties le corps d\'un insecte est-il divisé ?', ['Trois : la tête, le thorax et l\'abdomen', 'Deux : la tête et le corps', 'Une seule', 'Quatre : la tête, le cou, le thorax et l\'abdomen'], 'Les pattes et les ailes sont fixées sur le thorax.'),
        Q('Qu\'est-ce qu\'un invertébré ?', ['Un animal sans colonne vertébrale', 'Un animal sans pattes', 'Un animal qui vit dans l\'eau', 'Un animal qui ne se déplace pas'], 'Les insectes, les araignées, les escargots et les vers sont des invertébrés.'),
        Q('Pourquoi l\'araignée n\'est-elle pas un insecte ?', ['Elle a 8 pattes et pas d\'antennes', 'Elle ne vole pas', 'Elle mange d\'autres animaux', 'Elle tisse une toile'], 'Les fourmis non plus ne volent pas, et ce sont des insectes.'),
        Q('Quel est le rôle des antennes d\'un insecte ?', ['Percevoir les odeurs et toucher', 'Respirer', 'Voler', 'Pondre des œufs'], 'Les antennes sont des organes des sens.'),
        Q('Quel invertébré possède un corps mou protégé par une coquille ?', ["L'escargot", 'Le criquet', "L'araignée", 'Le ver de terre'], 'C\'est un mollusque.'),
        Q('Quel invertébré aère et enrichit le sol en creusant des galeries ?', ['Le ver de terre', 'Le moustique', 'La tique', 'Le scorpion'], 'Il mélange la terre et les débris végétaux.'),
        Q('Quel insecte fabrique le miel ?', ["L'abeille", 'La mouche', 'Le criquet', 'Le termite'], "L'abeille butine le nectar des fleurs."),
      ],
    },
    {
      class: 'f1', file: 'classification-les-vegetaux-et-les-champignons', id: 1003, topic: 'Classification: Les végétaux et les champignons',
      questions: [
        ...facts(103, COTYLEDONS.map(([a, g]) => ({ a, g })), [{
          q: (r) => `La graine de ${r.a.replace(/^(le |la |l')/, '')} compte ${r.g === 'une monocotylédone' ? 'un seul cotylédon' : 'deux cotylédons'}. Cette plante est donc :`, key: 'g',
          note: (r) => (r.g === 'une monocotylédone' ? 'Une monocotylédone a un seul cotylédon et des feuilles à nervures parallèles.' : 'Une dicotylédone a deux cotylédons et des feuilles à nervures ramifiées.'),
        }]).map((q) => ({ ...q, answers: [q.answers[0], q.answers[0] === 'Une monocotylédone' ? 'Une dicotylédone' : 'Une monocotylédone', 'Une fougère', 'Un champignon'] })),
        Q('Lequel de ces êtres vivants ne possède pas de chlorophylle ?', ['Le champignon', 'La mousse', 'La fougère', "L'algue"], 'Sans chlorophylle, le champignon ne peut pas fabriquer sa matière : il se nourrit de matière organique.'),
        Q('Comment se reproduisent les fougères ?', ['Par des spores', 'Par des graines', 'Par des fleurs', 'Par des fruits'], 'Les spores se forment sous les feuilles (frondes).'),
        Q('Quel groupe de végétaux produit des fleurs, puis des fruits contenant des graines ?', ['Les plantes à fleurs', 'Les fougères', 'Les mousses', 'Les algues'], 'Le manguier, le maïs ou le haricot sont des plantes à fleurs.'),
        Q('Quels végétaux chlorophylliens vivent surtout dans l\'eau et n\'ont ni vraies racines, ni tiges, ni feuilles ?', ['Les algues', 'Les mousses', 'Les fougères', 'Les plantes à fleurs'], 'Les algues absorbent l\'eau et les sels minéraux par toute leur surface.'),
        Q('Quels petits végétaux forment des tapis verts dans les endroits humides et n\'ont pas de vraies racines ?', ['Les mousses', 'Les algues', 'Les plantes à fleurs', 'Les champignons'], 'Les mousses sont fixées par de simples filaments, les rhizoïdes.'),
        Q('Comment sont les nervures des feuilles d\'une monocotylédone comme le maïs ?', ['Parallèles', 'Ramifiées en réseau', 'Absentes', 'En spirale'], 'Les dicotylédones ont des nervures ramifiées.'),
        Q('Comment appelle-t-on les réserves de la graine du haricot, qui nourrissent la jeune plante ?', ['Les cotylédons', 'Les stomates', 'Les poils absorbants', 'Les pétales'], 'La graine de haricot contient deux gros cotylédons.'),
      ],
    },
    {
      class: 'f1', file: 'le-vivant-les-manifestations-de-la-vie', id: 1004, topic: 'Le vivant: Les manifestations de la vie',
      questions: [
        ...glossary(104, [
          ['la sensibilité', 'la capacité d\'un être vivant à réagir aux changements de son milieu', 'La tige qui se tourne vers la lumière ou la main qu\'on retire d\'une flamme montrent la sensibilité.'],
          ['la croissance', 'l\'augmentation de la taille et de la masse d\'un être vivant', 'Un enfant grandit, un arbre s\'épaissit : c\'est la croissance.'],
          ['la reproduction', 'la production de nouveaux êtres vivants de la même espèce', 'Elle permet à l\'espèce de se maintenir.'],
          ['l\'excrétion', 'l\'élimination des déchets produits par l\'organisme', 'L\'urine et la sueur sont des produits de l\'excrétion.'],
          ['la locomotion', 'le déplacement d\'un être vivant d\'un endroit à un autre', 'Marcher, voler, nager et ramper sont des modes de locomotion.'],
          ['la respiration', 'l\'absorption de dioxygène et le rejet de dioxyde de carbone', 'Tous les êtres vivants respirent, les plantes aussi.'],
          ['la nutrition', 'la prise de matières qui fournissent à l\'organisme l\'énergie et les matériaux de sa construction', 'Les plantes vertes fabriquent leur matière, les animaux la prennent dans leurs aliments.'],
        ]),
        Q('Qu\'est-ce qui distingue un être mort d\'un objet non vivant comme un caillou ?', ['L\'être mort a vécu, le caillou jamais', 'Le caillou est plus lourd', 'L\'être mort bouge encore', 'Le caillou respire'], 'Une feuille morte ou un os ont appartenu à un être vivant.'),
        Q('Lequel de ces éléments est un être mort ?', ['Une feuille morte tombée de l\'arbre', 'Un caillou', 'L\'eau de pluie', 'Le sable'], 'Le caillou, l\'eau et le sable n\'ont jamais vécu : ce sont des éléments non vivants.'),
        Q('Quelle manifestation de la vie observe-t-on quand une graine de haricot germe et donne une plantule ?', ['Le développement (croissance)', 'L\'excrétion', 'La locomotion', 'La sensibilité'], 'La plantule grandit en fabriquant de nouvelles cellules.'),
        Q('Quelle caractéristique du vivant la plante ne manifeste-t-elle pas ?', ['La locomotion', 'La nutrition', 'La respiration', 'La reproduction'], 'Une plante est fixée au sol par ses racines : elle ne se déplace pas.'),
        Q('Pourquoi dit-on qu\'une voiture n\'est pas un être vivant, même si elle se déplace et consomme du carburant ?', ['Elle ne naît pas, ne grandit pas et ne se reproduit pas', 'Elle n\'a pas de roues', 'Elle est trop lourde', 'Elle est fabriquée en métal brillant'], 'Un être vivant présente l\'ensemble des caractéristiques de la vie.'),
      ],
    },
    {
      class: 'f1', file: 'nutrition-des-plantes-les-besoins-des-plantes-vertes', id: 1005, topic: 'Nutrition des plantes: Les besoins des plantes vertes',
      questions: [
        Q('De quoi une plante verte a-t-elle besoin pour fabriquer sa matière ?', ['D\'eau, de sels minéraux, de dioxyde de carbone et de lumière', 'De viande et de lait', 'De sucre et de sel de cuisine uniquement', 'D\'obscurité et de dioxygène seulement'], 'La plante fabrique sa matière organique à partir de matière minérale, grâce à la lumière.'),
        Q('Que devient un plant de maïs privé d\'eau pendant plusieurs jours ?', ['Il se fane puis meurt', 'Il grandit plus vite', 'Il fleurit aussitôt', 'Il devient plus vert'], 'L\'eau est indispensable à la vie de la plante.'),
        Q('Que devient une jeune plante verte placée longtemps à l\'obscurité ?', ['Elle jaunit, s\'allonge et finit par mourir', 'Elle devient plus verte', 'Elle produit plus de fruits', 'Elle ne change pas'], 'Sans lumière, la plante ne fabrique plus de matière organique.'),
        Q('Par quels organes une plante absorbe-t-elle l\'eau et les sels minéraux du sol ?', ['Les racines', 'Les fleurs', 'Les fruits', 'Les feuilles'], 'L\'absorption se fait surtout par les poils absorbants des racines.'),
        Q('Quel gaz une plante verte éclairée absorbe-t-elle pour fabriquer sa matière ?', ['Le dioxyde de carbone', 'Le dioxygène', 'Le diazote', 'La vapeur d\'eau'], 'Le dioxyde de carbone de l\'air entre dans les feuilles par les stomates.'),
        Q('Quel gaz une plante verte rejette-t-elle à la lumière en fabriquant sa matière ?', ['Le dioxygène', 'Le dioxyde de carbone', 'Le méthane', 'La fumée'], 'C\'est pourquoi les plantes vertes renouvellent le dioxygène de l\'air.'),
        Q('Quel pigment vert permet à la plante d\'utiliser la lumière ?', ['La chlorophylle', 'L\'amidon', 'La sève', 'La cellulose'], 'La chlorophylle est surtout présente dans les feuilles.'),
        Q('Quelle substance, fabriquée dans les feuilles éclairées, se colore en bleu-noir avec l\'eau iodée ?', ['L\'amidon', 'L\'eau', 'Le sel', 'La chlorophylle'], 'L\'eau iodée est le réactif de l\'amidon.'),
        Q('Dans une feuille panachée (vert et blanc) éclairée, où trouve-t-on de l\'amidon ?', ['Seulement dans les parties vertes', 'Seulement dans les parties blanches', 'Partout dans la feuille', 'Nulle part'], 'Seules les parties contenant de la chlorophylle fabriquent de l\'amidon.'),
        Q('Pourquoi dit-on que les plantes vertes sont autotrophes ?', ['Elles fabriquent leur matière organique à partir de matière minérale', 'Elles mangent d\'autres plantes', 'Elles se déplacent seules', 'Elles vivent sans eau'], 'Les animaux, au contraire, sont hétérotrophes : ils consomment de la matière organique.'),
        Q('Que fournit un engrais à une plante ?', ['Des sels minéraux', 'De la lumière', 'Du dioxyde de carbone', 'De la chlorophylle'], 'Les engrais apportent surtout de l\'azote, du phosphore et du potassium (N, P, K).'),
        Q('Une plante peut-elle pousser sans sol ?', ['Oui, si ses racines baignent dans de l\'eau contenant des sels minéraux', 'Non, jamais', 'Oui, dans l\'obscurité totale', 'Oui, si on lui donne du sucre'], 'C\'est la culture hors sol : le sol n\'est qu\'un support et une réserve d\'eau et de sels minéraux.'),
        Q('Quel besoin de la plante n\'est pas prélevé dans le sol ?', ['Le dioxyde de carbone', 'L\'eau', 'Les sels minéraux', 'Les nitrates'], 'Le dioxyde de carbone vient de l\'air.'),
        Q('Comment appelle-t-on la fabrication de matière organique par les plantes vertes à la lumière ?', ['La photosynthèse', 'La respiration', 'La digestion', 'La germination'], 'Photo- signifie lumière et synthèse signifie fabrication.'),
        Q('Pourquoi les feuilles d\'un arbre sont-elles nombreuses et étalées ?', ['Pour capter le maximum de lumière', 'Pour absorber l\'eau du sol', 'Pour attirer les insectes', 'Pour protéger les racines'], 'Plus la surface éclairée est grande, plus la plante fabrique de matière.'),
        Q('Dans quel organe de la plante se fabrique surtout la matière organique ?', ['La feuille', 'La racine', 'La fleur', 'La graine'], 'Les feuilles sont riches en chlorophylle et reçoivent la lumière.'),
      ],
    },
    {
      class: 'f1', file: 'nutrition-des-plantes-absorption-et-circulation-des-seves', id: 1006, topic: 'Nutrition des plantes: Absorption et circulation des sèves',
      questions: [
        ...glossary(106, [
          ['la sève brute', 'le liquide formé d\'eau et de sels minéraux qui monte des racines vers les feuilles', 'Elle circule dans les vaisseaux du bois.'],
          ['la sève élaborée', 'le liquide riche en matières organiques fabriquées par les feuilles et distribué à toute la plante', 'Elle circule dans les vaisseaux du liber.'],
          ['les poils absorbants', 'les fins prolongements des racines qui absorbent l\'eau et les sels minéraux', 'Ils augmentent beaucoup la surface d\'absorption de la racine.'],
          ['les stomates', 'les petits orifices des feuilles par lesquels se font les échanges de gaz', 'Ils sont surtout nombreux à la face inférieure des feuilles.'],
          ['la transpiration', 'la perte d\'eau sous forme de vapeur par les feuilles', 'Elle aide la sève brute à monter jusqu\'aux feuilles.'],
        ]),
        Q('Dans quelle zone de la racine se trouvent les poils absorbants ?', ['La zone pilifère, un peu au-dessus de l\'extrémité', 'La coiffe, tout au bout', 'Au collet, à la limite de la tige', 'Dans les feuilles'], 'La coiffe protège l\'extrémité de la racine qui s\'enfonce dans le sol.'),
        Q('On plonge une tige feuillée dans de l\'eau colorée : quelques heures plus tard, les nervures des feuilles sont colorées. Que montre cette expérience ?', ['L\'eau monte de la tige jusqu\'aux feuilles par des vaisseaux', 'Les feuilles fabriquent le colorant', 'La tige absorbe la lumière', 'Les feuilles rejettent l\'eau colorée'], 'C\'est le trajet de la sève brute.'),
        Q('On enferme une plante feuillée dans un sac plastique transparent : des gouttelettes apparaissent sur la paroi. D\'où vient cette eau ?', ['De la transpiration des feuilles', 'De la pluie', 'Du sac plastique', 'Des fleurs seulement'], 'La vapeur d\'eau rejetée par les stomates se condense sur le plastique.'),
        Q('Quel type de racines possède le maïs ?', ['Des racines fasciculées', 'Une racine pivotante', 'Des racines aériennes seulement', 'Aucune racine'], 'Les racines fasciculées sont nombreuses et de taille voisine.'),
        Q('Quel type de racine possède le haricot ?', ['Une racine pivotante', 'Des racines fasciculées', 'Des racines-crampons', 'Aucune racine'], 'La racine pivotante est une racine principale plus grosse que les racines secondaires.'),
        Q('Pourquoi les plantes fanent-elles plus vite par temps chaud et venté ?', ['Elles transpirent davantage et perdent plus d\'eau qu\'elles n\'en absorbent', 'Elles reçoivent trop de sels minéraux', 'Le vent arrache les racines', 'La chaleur détruit la chlorophylle'], 'La transpiration augmente avec la chaleur et le vent.'),
        Q('Pourquoi repique-t-on un jeune plant avec sa motte de terre ?', ['Pour ne pas arracher les poils absorbants', 'Pour l\'alourdir', 'Pour qu\'il reçoive moins d\'eau', 'Pour le protéger de la lumière'], 'Sans poils absorbants, le plant ne peut plus absorber assez d\'eau et se fane.'),
        Q('Quel est le trajet de la sève brute dans la plante ?', ['Racines → tige → feuilles', 'Feuilles → tige → racines', 'Fleurs → feuilles → racines', 'Fruits → tige → feuilles'], 'La sève élaborée, elle, part des feuilles vers tous les organes.'),
      ],
    },
    {
      class: 'f1', file: 'environnement-le-milieu-de-vie-et-les-chaines-alimentaires', id: 1007, topic: 'Environnement: Le milieu de vie et les chaînes alimentaires',
      questions: [
        ...chaines(),
        Q('Que signifie la flèche dans une chaîne alimentaire comme herbe → chèvre ?', ['« est mangé par »', '« mange »', '« vit à côté de »', '« est plus grand que »'], 'La flèche va de l\'aliment vers le mangeur : l\'herbe est mangée par la chèvre.'),
        Q('Par quel être vivant commence toujours une chaîne alimentaire ?', ['Un végétal chlorophyllien', 'Un carnivore', 'Un herbivore', 'Un décomposeur'], 'Seuls les végétaux verts fabriquent leur matière à partir de la matière minérale.'),
        Q('Quels êtres vivants transforment les cadavres et les feuilles mortes en matière minérale ?', ['Les décomposeurs (bactéries, champignons)', 'Les carnivores', 'Les herbivores', 'Les plantes vertes'], 'La matière minérale retourne au sol et nourrit les plantes.'),
        Q('Comment appelle-t-on l\'ensemble des chaînes alimentaires reliées entre elles dans un milieu ?', ['Un réseau alimentaire', 'Une pyramide', 'Un cycle de l\'eau', 'Un biotope'], 'Un même animal peut manger plusieurs aliments et être mangé par plusieurs prédateurs.'),
        Q('Dans la chaîne maïs → rat → python, que se passe-t-il si les pythons disparaissent ?', ['Les rats se multiplient et le maïs est davantage consommé', 'Les rats disparaissent', 'Le maïs pousse mieux', 'Rien ne change'], 'Le python régule la population de rats.'),
        Q('Lequel de ces milieux de vie est un milieu aquatique ?', ['La mare', 'La savane', 'La forêt', 'Le désert'], 'Les poissons, les têtards et les algues vivent dans la mare.'),
        Q('Comment appelle-t-on un animal qui chasse et mange d\'autres animaux ?', ['Un prédateur', 'Une proie', 'Un producteur', 'Un décomposeur'], 'L\'animal mangé s\'appelle la proie.'),
        Q('Quel est le principal facteur qui fait que la végétation de la forêt du Sud du Cameroun est plus dense que celle du Nord ?', ['L\'abondance des pluies', 'Le nombre d\'animaux', 'La présence des routes', 'La couleur du sol'], 'Au Sud, il pleut beaucoup plus et plus longtemps dans l\'année.'),
      ],
    },
    {
      class: 'f1', file: 'environnement-la-protection-de-l-environnement', id: 1008, topic: "Environnement: La protection de l'environnement",
      questions: [
        Q('Quel déchet est biodégradable, c\'est-à-dire décomposé par les êtres vivants du sol ?', ['Des épluchures de banane plantain', 'Une bouteille en plastique', 'Une boîte de conserve', 'Une pile usagée'], 'Les épluchures peuvent servir à fabriquer du compost.'),
        Q('Qu\'est-ce que le compost ?', ['Un engrais naturel obtenu par la décomposition des déchets végétaux', 'Un insecticide', 'Un type de plastique', 'Un médicament'], 'Le compost enrichit le sol en matière organique.'),
        Q('Quel est le danger des feux de brousse ?', ['Ils détruisent la végétation, tuent les animaux et appauvrissent le sol', 'Ils rendent le sol plus fertile pour toujours', 'Ils font pleuvoir', 'Ils protègent les animaux'], 'Le sol nu brûlé est ensuite emporté par les pluies.'),
        Q('Comment appelle-t-on la chasse illégale d\'animaux protégés ?', ['Le braconnage', 'L\'élevage', 'La pêche', 'Le reboisement'], 'Le braconnage menace des espèces comme l\'éléphant ou le gorille.'),
        Q('Quelle action protège les sols contre l\'érosion ?', ['Planter des arbres et garder une couverture végétale', 'Brûler les herbes', 'Labourer dans le sens de la pente', 'Couper toutes les haies'], 'Les racines retiennent la terre et les feuilles amortissent la pluie.'),
        Q('Quel geste simple réduit la pollution par les déchets ?', ['Jeter les déchets dans une poubelle et les trier', 'Jeter les déchets dans la rivière', 'Brûler les plastiques à la maison', 'Enterrer les piles dans le jardin'], 'Le tri permet de recycler certains déchets.'),
        Q('Lequel de ces animaux sauvages du Cameroun est menacé et protégé ?', ['Le gorille', 'La chèvre', 'La poule', 'Le mouton'], 'Le gorille est menacé par la destruction de la forêt et le braconnage.'),
        Q('Pourquoi ne faut-il pas jeter les huiles de vidange dans les caniveaux ?', ['Elles polluent l\'eau et le sol', 'Elles nettoient les caniveaux', 'Elles nourrissent les poissons', 'Elles font pousser les plantes'], 'Une petite quantité d\'huile suffit à polluer beaucoup d\'eau.'),
        Q('Qu\'appelle-t-on le reboisement ?', ['Planter des arbres là où la forêt a été détruite', 'Couper les arbres pour vendre le bois', 'Brûler la forêt pour cultiver', 'Construire des maisons en bois'], 'Le reboisement protège les sols et la biodiversité.'),
        Q('Quel est le rôle d\'un parc national ?', ['Protéger la faune et la flore d\'une région', 'Construire des usines', 'Élever des animaux domestiques', 'Stocker les déchets'], 'La chasse et l\'abattage des arbres y sont réglementés.'),
        Q('Pourquoi la destruction de la forêt menace-t-elle les animaux ?', ['Elle leur enlève leur abri et leur nourriture', 'Elle leur donne plus de place', 'Elle les rend plus forts', 'Elle n\'a aucun effet'], 'Chaque espèce dépend de son milieu de vie.'),
        Q('Qu\'est-ce que le recyclage ?', ['La transformation d\'un déchet en une nouvelle matière utilisable', 'Le fait de jeter les déchets dans la nature', 'Le fait de brûler les déchets', 'L\'achat de nouveaux objets'], 'On recycle par exemple le verre, le papier ou certains plastiques.'),
        Q('Quelle source d\'énergie pollue le moins l\'air ?', ['L\'énergie solaire', 'Le charbon de bois', 'Le pétrole', 'Le bois de chauffe'], 'Les panneaux solaires ne produisent pas de fumée.'),
        Q('Quel comportement gaspille l\'eau potable ?', ['Laisser un robinet ouvert inutilement', 'Fermer le robinet en se brossant les dents', 'Réparer une fuite', 'Récupérer l\'eau de pluie'], 'L\'eau potable est une ressource précieuse.'),
        Q('Pourquoi les eaux usées ne doivent-elles pas stagner autour des maisons ?', ['Elles favorisent la multiplication des moustiques et des microbes', 'Elles refroidissent la maison', 'Elles attirent les oiseaux', 'Elles fertilisent la cour'], 'Les larves de moustiques se développent dans les eaux stagnantes.'),
      ],
    },
    {
      class: 'f1', file: 'le-vivant-les-regimes-alimentaires-des-animaux', id: 1009, topic: 'Le vivant: Les régimes alimentaires des animaux',
      questions: [
        ...facts(109, REGIMES.map(([a, g]) => ({ a, g })), [{
          q: (r) => `Quel est le régime alimentaire de ${r.a.replace(/^le /, 'le ').replace(/^de le /, 'du ')} ?`.replace('de le ', 'du '), key: 'g',
          alsoRight: (r) => (r.g === 'insectivore' ? ['carnivore'] : r.g === 'granivore' ? ['herbivore'] : []),
          note: (r) => ({ herbivore: 'Cet animal se nourrit de végétaux.', carnivore: 'Cet animal se nourrit d\'autres animaux.', omnivore: 'Cet animal se nourrit d\'aliments d\'origine végétale et animale.', insectivore: 'Cet animal se nourrit surtout d\'insectes.', granivore: 'Cet oiseau se nourrit surtout de graines.' }[r.g]),
        }]),
        ...glossary(1091, [
          ['un herbivore', 'un animal qui se nourrit de végétaux'],
          ['un carnivore', 'un animal qui se nourrit de la chair d\'autres animaux'],
          ['un omnivore', 'un animal qui mange des aliments d\'origine végétale et d\'origine animale'],
        ], { both: false }).map((q, i) => ({ ...q, question: q.question.replace('Comment appelle-t-on', 'Comment nomme-t-on') })),
        Q('Quelles dents très développées permettent à un carnivore de saisir et de tuer ses proies ?', ['Les canines', 'Les incisives', 'Les molaires plates', 'Les dents de lait'], 'Les canines du lion ou du chien sont longues et pointues.'),
        Q('Quelles dents larges et plates permettent à un herbivore de broyer l\'herbe ?', ['Les molaires', 'Les canines', 'Les crocs', 'Les défenses'], 'Les herbivores broient longuement les végétaux.'),
      ],
    },
    {
      class: 'f1', file: 'le-vivant-le-developpement-des-animaux', id: 1010, topic: 'Le vivant: Le développement des animaux',
      questions: [
        ...facts(110, REPRO.map(([a, g]) => ({ a, g })), [{
          q: (r) => `Comment qualifie-t-on ${r.a}, du point de vue de la reproduction ?`, key: 'g',
          note: (r) => (r.g === 'ovipare' ? 'Un animal ovipare pond des œufs.' : 'Un animal vivipare donne naissance à des petits déjà formés.'),
        }]).map((q) => ({ ...q, answers: [q.answers[0], q.answers[0] === 'Ovipare' ? 'Vivipare' : 'Ovipare', 'Herbivore'] })),
        Q('Dans quel ordre se succèdent les étapes de la vie du papillon ?', ['Œuf → chenille → chrysalide → papillon', 'Œuf → chrysalide → chenille → papillon', 'Chenille → œuf → papillon → chrysalide', 'Œuf → papillon → chenille → chrysalide'], 'La chenille est la larve ; la chrysalide est l\'étape de transformation.'),
        Q('Comment s\'appelle la larve de la grenouille ?', ['Le têtard', 'La chenille', 'L\'asticot', 'La chrysalide'], 'Le têtard vit dans l\'eau et respire par des branchies.'),
        Q('Par quels organes le jeune têtard respire-t-il ?', ['Des branchies', 'Des poumons', 'Des trachées', 'La trompe'], 'En devenant grenouille, il perd ses branchies et respire par ses poumons et sa peau.'),
        Q('Comment appelle-t-on la transformation importante d\'une larve en adulte ?', ['La métamorphose', 'La mue', 'La germination', 'La fécondation'], 'Le têtard devient grenouille, la chenille devient papillon.'),
        Q('Comment s\'appelle la larve de la mouche ?', ['L\'asticot', 'Le têtard', 'La chenille', 'Le poussin'], 'Les asticots se développent dans les déchets et les ordures.'),
        Q('Où se développent les larves du moustique ?', ['Dans les eaux stagnantes', 'Dans le sable sec', 'Dans les arbres', 'Dans le sang humain'], 'Vider les récipients d\'eau stagnante empêche les moustiques de se multiplier.'),
        Q('Comment le criquet grandit-il malgré sa carapace rigide ?', ['Par des mues successives', 'Par une chrysalide', 'Sans jamais changer de carapace', 'En perdant ses pattes'], 'À chaque mue, il rejette son ancienne enveloppe et grandit avant que la nouvelle ne durcisse.'),
        Q('Comment appelle-t-on un développement où le petit ressemble déjà à l\'adulte, comme chez la chèvre ?', ['Un développement direct', 'Une métamorphose', 'Une mue', 'Une chrysalide'], 'Le chevreau grandit sans changer de forme.'),
        Q('Que devient la queue du têtard pendant sa métamorphose ?', ['Elle régresse puis disparaît', 'Elle devient une patte', 'Elle devient plus longue', 'Elle se transforme en branchie'], 'La grenouille adulte n\'a pas de queue.'),
      ],
    },
  ];
}
