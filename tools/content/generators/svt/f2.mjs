// SVT Cinquième: la respiration, la digestion, la reproduction des plantes,
// les sols. Reviewed fact tables and hand-written questions (choice a is the key).
import { facts, glossary } from './_engine.mjs';

export const subject = 'SVT';
const Q = (question, answers, explanation) => ({ question, answers, explanation });

const RESPI = [
  ['le tilapia', 'des branchies'], ['le crabe', 'des branchies'], ['le requin', 'des branchies'], ['la crevette', 'des branchies'],
  ['le criquet', 'des trachées'], ['la mouche', 'des trachées'], ['le papillon', 'des trachées'],
  ['la chèvre', 'des poumons'], ['le dauphin', 'des poumons'], ['la poule', 'des poumons'], ['le crocodile', 'des poumons'],
  ['le ver de terre', 'la peau'],
];
const RESPI_NOTE = {
  'des branchies': 'Les branchies prélèvent le dioxygène dissous dans l\'eau.',
  'des trachées': 'Les insectes respirent par des tubes, les trachées, qui s\'ouvrent sur les côtés du corps par des stigmates.',
  'des poumons': 'Les poumons prélèvent le dioxygène de l\'air.',
  'la peau': 'Le ver de terre respire à travers sa peau fine et humide.',
};

const MULTI = [
  ['le manioc', 'par bouturage de tiges'], ['la canne à sucre', 'par bouturage de tiges'],
  ['le bananier', 'par des rejets'], ["l'ananas", 'par des rejets'],
  ['la pomme de terre', 'par des tubercules'], ["l'igname", 'par des tubercules'],
];

export function topics() {
  return [
    {
      class: 'f2', file: 'respiration-la-respiration-des-animaux', id: 2001, topic: 'Respiration: La respiration des animaux',
      questions: [
        ...facts(201, RESPI.map(([a, g]) => ({ a, g, note: RESPI_NOTE[g] })), [{ q: (r) => `Par quels organes ${r.a} respire-t-il ?`.replace(/^Par quels organes (la |l')(.*) respire-t-il/, 'Par quels organes $1$2 respire-t-elle').replace('ver de terre respire-t-il', 'ver de terre respire-t-il'), key: 'g' }]),
        Q('Quel gaz tous les animaux prélèvent-ils dans leur milieu pour respirer ?', ['Le dioxygène', 'Le dioxyde de carbone', 'Le diazote', 'La vapeur d\'eau'], 'Ils rejettent en échange du dioxyde de carbone.'),
        Q('Pourquoi un poisson sorti de l\'eau meurt-il rapidement ?', ['Ses branchies se collent et ne peuvent plus prélever le dioxygène', 'Il y a trop de dioxygène dans l\'air', 'Il a trop chaud', 'Il ne peut plus manger'], 'Les lamelles des branchies ne fonctionnent que dans l\'eau.'),
        Q('Par où l\'eau sort-elle après être passée sur les branchies d\'un poisson ?', ['Par les fentes situées sous les opercules', 'Par la bouche', 'Par les narines', 'Par l\'anus'], 'L\'eau entre par la bouche, passe sur les branchies et ressort sous les opercules.'),
        Q('Comment appelle-t-on les orifices par lesquels l\'air entre dans les trachées d\'un insecte ?', ['Les stigmates', 'Les stomates', 'Les opercules', 'Les narines'], 'Les stomates sont les orifices des feuilles.'),
        Q('Pourquoi l\'eau d\'un aquarium est-elle souvent aérée par une pompe ?', ['Pour enrichir l\'eau en dioxygène', 'Pour refroidir les poissons', 'Pour nourrir les poissons', 'Pour colorer l\'eau'], 'Les poissons respirent le dioxygène dissous dans l\'eau.'),
        Q('Le dauphin vit dans l\'eau. Comment respire-t-il ?', ['Il remonte à la surface respirer de l\'air avec ses poumons', 'Avec des branchies', 'À travers sa peau uniquement', 'Il ne respire pas'], 'Le dauphin est un mammifère.'),
        Q('Quelle condition la peau du ver de terre doit-elle remplir pour qu\'il respire ?', ['Rester humide', 'Rester sèche', 'Être couverte d\'écailles', 'Être exposée au soleil'], 'Les gaz ne traversent qu\'une surface humide.'),
        Q('Pourquoi les poissons d\'une rivière polluée par des déchets organiques meurent-ils parfois asphyxiés ?', ['La décomposition des déchets consomme le dioxygène de l\'eau', 'L\'eau devient trop froide', 'L\'eau contient trop de dioxygène', 'Les déchets bouchent les nageoires'], 'Les microbes décomposeurs consomment beaucoup de dioxygène.'),
      ],
    },
    {
      class: 'f2', file: 'respiration-la-respiration-des-plantes', id: 2002, topic: 'Respiration: La respiration des plantes',
      questions: [
        Q('Les plantes respirent-elles ?', ['Oui, jour et nuit, comme tous les êtres vivants', 'Non, jamais', 'Seulement la nuit', 'Seulement quand elles fleurissent'], 'Le jour, la photosynthèse masque la respiration.'),
        Q('Quel gaz une plante placée à l\'obscurité rejette-t-elle ?', ['Le dioxyde de carbone', 'Le dioxygène', 'Le diazote', 'L\'hydrogène'], 'À l\'obscurité, il n\'y a pas de photosynthèse : seule la respiration a lieu.'),
        Q('Quel réactif se trouble en présence de dioxyde de carbone ?', ['L\'eau de chaux', 'L\'eau iodée', 'L\'eau salée', 'L\'eau sucrée'], 'L\'eau de chaux devient laiteuse.'),
        Q('Des graines en germination sont placées dans un bocal fermé. Que devient l\'air du bocal ?', ['Il s\'appauvrit en dioxygène et s\'enrichit en dioxyde de carbone', 'Il s\'enrichit en dioxygène', 'Il ne change pas', 'Il perd tout son diazote'], 'Les graines qui germent respirent activement.'),
        Q('Pourquoi un sol gorgé d\'eau en permanence fait-il pourrir les racines de nombreuses plantes ?', ['Les racines manquent de dioxygène pour respirer', 'Les racines ont trop de sels minéraux', 'L\'eau est trop chaude', 'Les racines reçoivent trop de lumière'], 'Les racines respirent le dioxygène présent dans l\'air du sol.'),
        Q('Quel gaz une plante verte éclairée rejette-t-elle en plus grande quantité ?', ['Le dioxygène', 'Le dioxyde de carbone', 'Le méthane', 'Le monoxyde de carbone'], 'À la lumière, la photosynthèse produit plus de dioxygène que la respiration n\'en consomme.'),
        Q('Par quelles structures les gaz entrent-ils dans les feuilles et en sortent-ils ?', ['Les stomates', 'Les poils absorbants', 'Les nervures', 'Les pétales'], 'Les stomates sont surtout à la face inférieure des feuilles.'),
        Q('Quels organes d\'une plante respirent ?', ['Tous ses organes vivants : racines, tiges, feuilles, fleurs et graines', 'Seulement les feuilles', 'Seulement les racines', 'Seulement les fleurs'], 'Chaque cellule vivante respire.'),
        Q('Quelle expérience montre qu\'une plante respire ?', ['Placée à l\'obscurité dans une cloche, elle trouble l\'eau de chaux', 'Placée à la lumière, elle produit de l\'amidon', 'Arrosée, elle ne fane pas', 'Coupée, elle sèche'], 'À l\'obscurité, la photosynthèse ne masque plus le rejet de dioxyde de carbone.'),
        Q('Pourquoi conserve-t-on les céréales dans des greniers secs et aérés ?', ['Pour limiter leur respiration et empêcher les moisissures', 'Pour les faire germer', 'Pour les rendre plus lourdes', 'Pour les faire pourrir'], 'Des graines humides respirent beaucoup, s\'échauffent et moisissent.'),
      ],
    },
    {
      class: 'f2', file: 'digestion-le-role-des-organes-et-des-sucs-digestifs', id: 2003, topic: 'Digestion: Le rôle des organes et des sucs digestifs',
      questions: [
        ...glossary(203, [
          ['la salive', 'le suc digestif produit dans la bouche, qui commence la digestion de l\'amidon', 'Elle est produite par les glandes salivaires.'],
          ['le suc gastrique', 'le suc digestif acide produit par l\'estomac', 'Il commence la digestion des protéines.'],
          ['la bile', 'le liquide produit par le foie, qui émulsionne les graisses', 'Elle est stockée dans la vésicule biliaire.'],
          ['le suc pancréatique', 'le suc digestif produit par le pancréas et déversé dans l\'intestin grêle', 'Il agit sur les glucides, les lipides et les protides.'],
          ['les villosités intestinales', 'les replis de la paroi de l\'intestin grêle qui augmentent la surface d\'absorption', 'Elles sont très nombreuses et richement vascularisées.'],
          ['les nutriments', 'les petites molécules issues de la digestion, qui passent dans le sang', 'Le glucose, les acides aminés et les acides gras sont des nutriments.'],
        ]),
        Q('Quel est le rôle des dents dans la digestion ?', ['Couper et broyer les aliments (digestion mécanique)', 'Absorber les nutriments', 'Produire la bile', 'Digérer les protéines'], 'La mastication facilite l\'action des sucs digestifs.'),
        Q('Dans quel ordre les aliments traversent-ils le tube digestif ?', ['Bouche → œsophage → estomac → intestin grêle → gros intestin', 'Bouche → estomac → œsophage → gros intestin → intestin grêle', 'Bouche → intestin grêle → estomac → œsophage', 'Œsophage → bouche → estomac → intestin grêle'], 'Les restes non digérés sont rejetés par l\'anus.'),
        Q('Lequel de ces organes est une glande annexe du tube digestif (les aliments n\'y passent pas) ?', ['Le foie', 'L\'estomac', 'L\'œsophage', 'L\'intestin grêle'], 'Le foie et le pancréas déversent leurs sucs dans l\'intestin grêle.'),
        Q('Une pâte de pain mâchée longtemps prend un goût sucré. Pourquoi ?', ['La salive transforme une partie de l\'amidon en sucre', 'Le pain contient du sel', 'Les dents produisent du sucre', 'La langue fabrique du sucre'], 'L\'amylase salivaire commence la digestion de l\'amidon.'),
        Q('Quels aliments ne sont pas digérés par l\'Homme et forment les fibres ?', ['La cellulose des végétaux', 'L\'amidon', 'Les protéines de la viande', 'Le sucre'], 'Les fibres facilitent le transit intestinal.'),
        Q('Où les nutriments passent-ils après avoir traversé la paroi de l\'intestin grêle ?', ['Dans le sang (et la lymphe)', 'Dans l\'estomac', 'Dans les poumons', 'Dans l\'urine'], 'Le sang les distribue ensuite à toutes les cellules.'),
      ],
    },
    {
      class: 'f2', file: 'reproduction-des-plantes-la-fleur', id: 2004, topic: 'Reproduction des plantes: La fleur',
      questions: [
        ...glossary(204, [
          ['les étamines', 'les organes mâles de la fleur, qui produisent le pollen', 'Chaque étamine est formée d\'un filet et d\'une anthère.'],
          ['le pistil', 'l\'organe femelle de la fleur, formé du stigmate, du style et de l\'ovaire', 'L\'ovaire contient les ovules.'],
          ['les pétales', 'les pièces souvent colorées de la fleur qui attirent les insectes', 'L\'ensemble des pétales forme la corolle.'],
          ['les sépales', 'les pièces vertes qui protègent la fleur en bouton', 'L\'ensemble des sépales forme le calice.'],
          ['l\'anthère', 'la partie de l\'étamine qui contient les grains de pollen', 'Elle est portée par le filet.'],
          ['le stigmate', 'la partie collante du pistil qui reçoit les grains de pollen', 'Il est situé au sommet du style.'],
          ['l\'ovaire', 'la partie renflée du pistil qui contient les ovules', 'Après la fécondation, il devient le fruit.'],
        ]),
        Q('Comment appelle-t-on une fleur qui possède à la fois des étamines et un pistil ?', ['Une fleur hermaphrodite', 'Une fleur mâle', 'Une fleur femelle', 'Une fleur stérile'], 'L\'hibiscus a des fleurs hermaphrodites.'),
        Q('Chez le maïs, où se trouvent les fleurs mâles ?', ['Au sommet de la tige, dans la panicule', 'Dans l\'épi', 'Sur les racines', 'Dans les feuilles'], 'Les fleurs femelles sont groupées dans l\'épi ; leurs styles forment la « barbe ».'),
        Q('Dans quel ordre trouve-t-on les pièces d\'une fleur complète, de l\'extérieur vers le centre ?', ['Sépales, pétales, étamines, pistil', 'Pétales, sépales, pistil, étamines', 'Pistil, étamines, pétales, sépales', 'Étamines, sépales, pistil, pétales'], 'Le pistil occupe le centre de la fleur.'),
      ],
    },
    {
      class: 'f2', file: 'reproduction-des-plantes-pollinisation-fecondation-et-fruit', id: 2005, topic: 'Reproduction des plantes: Pollinisation, fécondation et fruit',
      questions: [
        Q('Qu\'est-ce que la pollinisation ?', ['Le transport du pollen des étamines jusqu\'au stigmate', 'La chute des feuilles', 'La germination de la graine', 'La formation des racines'], 'Elle précède la fécondation.'),
        Q('Quels agents transportent le pollen d\'une fleur à l\'autre ?', ['Le vent, les insectes et d\'autres animaux', 'Les racines', 'La sève', 'Les pétales'], 'Les abeilles sont d\'importants pollinisateurs.'),
        Q('Comment appelle-t-on la pollinisation par le vent ?', ['La pollinisation anémophile', 'La pollinisation entomophile', 'L\'autopollinisation', 'La fécondation'], 'Entomophile désigne la pollinisation par les insectes.'),
        Q('Comment appelle-t-on la pollinisation par les insectes ?', ['La pollinisation entomophile', 'La pollinisation anémophile', 'La germination', 'La dissémination'], 'Les fleurs entomophiles sont souvent colorées, parfumées et riches en nectar.'),
        Q('Quelle partie de la fleur devient le fruit après la fécondation ?', ['L\'ovaire', 'Les pétales', 'Les étamines', 'Les sépales'], 'Les pétales et les étamines se fanent et tombent.'),
        Q('Que devient l\'ovule après la fécondation ?', ['La graine', 'Le fruit', 'La racine', 'La fleur'], 'La graine contient l\'embryon de la future plante.'),
        Q('Qu\'est-ce que la fécondation chez une plante à fleurs ?', ['L\'union d\'une cellule reproductrice mâle et d\'une cellule reproductrice femelle', 'Le dépôt du pollen sur le stigmate', 'La chute du fruit', 'L\'ouverture du bouton floral'], 'Le grain de pollen germe sur le stigmate et forme un tube pollinique jusqu\'à l\'ovule.'),
        Q('Pourquoi l\'emploi excessif d\'insecticides peut-il réduire la récolte de certains arbres fruitiers ?', ['Il tue les insectes pollinisateurs', 'Il arrose trop les arbres', 'Il détruit les racines', 'Il fait fleurir les arbres trop tôt'], 'Sans pollinisation, pas de fécondation et donc pas de fruits.'),
        Q('Comment appelle-t-on la dispersion des graines loin de la plante mère ?', ['La dissémination', 'La pollinisation', 'La germination', 'La fécondation'], 'Le vent, l\'eau et les animaux disséminent les graines.'),
        Q('Lequel de ces « légumes » est, pour le biologiste, un fruit ?', ['La tomate', 'La carotte', 'Le manioc (tubercule)', 'La feuille de ndolè'], 'La tomate provient de l\'ovaire de la fleur et contient des graines.'),
        Q('Quel phénomène a lieu juste après la pollinisation ?', ['La germination du grain de pollen sur le stigmate', 'La chute des graines', 'La germination de la graine dans le sol', 'La formation des racines'], 'Le tube pollinique conduit la cellule mâle jusqu\'à l\'ovule.'),
      ],
    },
    {
      class: 'f2', file: 'reproduction-des-plantes-la-graine-et-la-germination', id: 2006, topic: 'Reproduction des plantes: La graine et la germination',
      questions: [
        Q('Quelles conditions sont nécessaires à la germination d\'une graine ?', ['De l\'eau, du dioxygène et une température convenable', 'De la lumière et des engrais seulement', 'Du sable sec', 'Le froid et l\'obscurité totale'], 'Les réserves de la graine nourrissent la plantule au début.'),
        Q('Que contient une graine ?', ['Un embryon (plantule) et des réserves, protégés par des téguments', 'Seulement de l\'eau', 'Des grains de pollen', 'Des racines adultes'], 'Les réserves sont dans les cotylédons ou dans l\'albumen.'),
        Q('Comment appelle-t-on l\'enveloppe protectrice de la graine ?', ['Le tégument', 'Le cotylédon', 'La radicule', 'La tigelle'], 'Il se gonfle d\'eau et se déchire au début de la germination.'),
        Q('Quel organe sort le premier d\'une graine qui germe ?', ['La radicule', 'La première feuille', 'La fleur', 'Le fruit'], 'La radicule donnera la racine.'),
        Q('Des graines de haricot placées dans du coton sec ne germent pas. Quel facteur leur manque ?', ['L\'eau', 'La lumière', 'Le sol', 'Les engrais'], 'Une graine doit d\'abord s\'imbiber d\'eau.'),
        Q('Des graines immergées entièrement sous l\'eau bouillie refroidie germent mal. Pourquoi ?', ['Elles manquent de dioxygène', 'Elles ont trop de lumière', 'Elles ont trop de sels minéraux', 'L\'eau est trop froide'], 'L\'ébullition chasse l\'air dissous dans l\'eau.'),
        Q('Que deviennent les cotylédons du haricot pendant la germination ?', ['Ils s\'épuisent en nourrissant la plantule', 'Ils deviennent des racines', 'Ils deviennent des fleurs', 'Ils grossissent indéfiniment'], 'Ils se vident de leurs réserves puis tombent.'),
        Q('Comment appelle-t-on la partie de l\'embryon qui donnera la tige ?', ['La tigelle', 'La radicule', 'Le cotylédon', 'Le tégument'], 'La gemmule, au sommet, donnera les premières feuilles.'),
        Q('La lumière est-elle nécessaire à la germination de la plupart des graines ?', ['Non : elles germent à l\'obscurité grâce à leurs réserves', 'Oui, toujours', 'Oui, mais seulement la lumière rouge', 'Oui, sinon la radicule ne sort pas'], 'La lumière devient nécessaire quand la plantule doit fabriquer sa matière.'),
        Q('Pourquoi choisit-on des graines saines et bien conservées pour semer ?', ['Pour que l\'embryon soit vivant et germe', 'Pour qu\'elles soient plus lourdes', 'Pour qu\'elles flottent', 'Pour attirer les oiseaux'], 'Une graine abîmée ou trop vieille peut avoir un embryon mort.'),
      ],
    },
    {
      class: 'f2', file: 'reproduction-des-plantes-la-multiplication-vegetative', id: 2007, topic: 'Reproduction des plantes: La multiplication végétative',
      questions: [
        ...facts(207, MULTI.map(([a, g]) => ({ a, g })), [{
          q: (r) => `Comment multiplie-t-on habituellement ${r.a} au champ ?`, key: 'g',
          note: (r) => ({ 'par bouturage de tiges': 'On plante des morceaux de tige qui forment des racines.', 'par des rejets': 'On plante les rejets qui poussent au pied de la plante mère.', 'par des tubercules': 'On plante des tubercules ou des morceaux de tubercule.' }[r.g]),
        }]).map((q) => ({ ...q, answers: [...q.answers.slice(0, 3), 'Par semis de graines'] })),
        Q('Qu\'est-ce que la multiplication végétative ?', ['La reproduction d\'une plante sans graine, à partir d\'un de ses organes', 'La reproduction par les fleurs', 'La pollinisation par le vent', 'La fabrication de fruits sans graines'], 'Elle ne fait pas intervenir de fécondation.'),
        Q('Qu\'est-ce qu\'une bouture ?', ['Un fragment de plante qui, mis en terre, donne une nouvelle plante', 'Une graine germée', 'Un fruit sec', 'Une fleur fanée'], 'Le manioc se multiplie par boutures de tige.'),
        Q('En quoi consiste le greffage ?', ['Fixer un fragment d\'une plante (greffon) sur une autre plante (porte-greffe)', 'Semer des graines en ligne', 'Couper les racines', 'Arroser avec de l\'engrais'], 'On greffe souvent les manguiers et les agrumes pour obtenir de bonnes variétés.'),
        Q('En quoi consiste le marcottage ?', ['Faire raciner une tige encore attachée à la plante mère avant de la séparer', 'Planter une graine', 'Couper les fleurs', 'Transporter le pollen'], 'La marcotte est nourrie par la plante mère tant qu\'elle n\'a pas de racines.'),
        Q('Quel est l\'avantage principal de la multiplication végétative pour l\'agriculteur ?', ['Les nouvelles plantes ont les mêmes caractères que la plante mère', 'Elle produit des plantes toujours différentes', 'Elle nécessite des insectes', 'Elle donne beaucoup de graines'], 'On conserve ainsi une bonne variété.'),
        Q('Quel est un inconvénient de la multiplication végétative ?', ['Une maladie de la plante mère se transmet facilement aux nouvelles plantes', 'Elle est toujours plus lente que le semis', 'Elle donne des plantes sans racines', 'Elle ne marche jamais pour les arbres'], 'Les plantes obtenues sont identiques et donc sensibles aux mêmes maladies.'),
        Q('Comment appelle-t-on l\'ensemble des plantes identiques obtenues par multiplication végétative d\'une même plante ?', ['Un clone', 'Une espèce', 'Un hybride', 'Une famille'], 'Elles ont le même patrimoine génétique.'),
        Q('Quel organe souterrain la patate douce et le manioc utilisent-ils pour stocker leurs réserves ?', ['Des racines tubérisées', 'Des fleurs', 'Des graines', 'Des feuilles'], 'Ce sont des racines gonflées de réserves (amidon).'),
      ],
    },
    {
      class: 'f2', file: 'les-sols-composition-et-formation-du-sol', id: 2008, topic: 'Les sols: Composition et formation du sol',
      questions: [
        ...glossary(208, [
          ['l\'humus', 'la matière organique noirâtre issue de la décomposition des débris végétaux et animaux', 'L\'humus rend le sol fertile.'],
          ['la roche mère', 'la roche dont la dégradation donne naissance au sol', 'Elle se trouve à la base du profil du sol.'],
          ['l\'altération', 'la transformation des roches par l\'eau, l\'air et les variations de température', 'Elle fragmente et décompose la roche mère.'],
          ['un horizon', 'une couche du sol qui a une couleur et une composition propres', 'Le profil d\'un sol montre plusieurs horizons.'],
          ['la litière', 'la couche de feuilles et de débris végétaux qui recouvre le sol', 'Elle se décompose peu à peu en humus.'],
        ]),
        Q('Quels sont les constituants d\'un sol ?', ['Des éléments minéraux, de la matière organique, de l\'eau, de l\'air et des êtres vivants', 'Seulement du sable', 'Seulement de l\'eau et des cailloux', 'Seulement des racines'], 'Le sol est un milieu vivant.'),
        Q('Quels êtres vivants transforment la litière en humus ?', ['Les décomposeurs du sol (bactéries, champignons, vers de terre)', 'Les oiseaux', 'Les plantes vertes', 'Les poissons'], 'Ils fragmentent et décomposent les débris.'),
        Q('Quel sol retient le mieux l\'eau ?', ['Un sol argileux', 'Un sol sableux', 'Un sol caillouteux', 'Une roche nue'], 'Le sable laisse passer l\'eau très vite.'),
        Q('Quelle est la couleur habituelle des sols ferrallitiques du Sud du Cameroun ?', ['Rouge', 'Blanche', 'Bleue', 'Verte'], 'Leur couleur vient des oxydes de fer.'),
        Q('Pourquoi le sol se forme-t-il très lentement ?', ['L\'altération des roches prend des milliers d\'années', 'Les plantes empêchent sa formation', 'La pluie le détruit chaque jour', 'Il se forme en une saison'], 'C\'est pourquoi il faut protéger le sol existant.'),
        Q('Comment met-on en évidence l\'air contenu dans un sol ?', ['On verse de l\'eau sur un échantillon de sol sec : des bulles s\'échappent', 'On chauffe le sol jusqu\'à ce qu\'il rougisse', 'On le mélange avec de l\'eau iodée', 'On le pèse'], 'L\'eau prend la place de l\'air contenu entre les grains.'),
        Q('Comment met-on en évidence la matière organique d\'un sol ?', ['On chauffe fortement le sol : il noircit, dégage de la fumée et perd de la masse', 'On y verse de l\'eau de chaux', 'On le laisse au soleil', 'On le tamise'], 'La matière organique brûle.'),
      ],
    },
    {
      class: 'f2', file: 'les-sols-fertilite-et-protection-des-sols', id: 2009, topic: 'Les sols: Fertilité et protection des sols',
      questions: [
        Q('Qu\'est-ce qu\'un sol fertile ?', ['Un sol capable de fournir aux plantes l\'eau et les sels minéraux nécessaires à une bonne production', 'Un sol toujours sec', 'Un sol sans êtres vivants', 'Un sol couvert de goudron'], 'La fertilité dépend de l\'humus, des sels minéraux et de la structure du sol.'),
        Q('Qu\'est-ce que l\'érosion des sols ?', ['L\'arrachage et le transport de la terre par l\'eau de pluie et le vent', 'La formation de l\'humus', 'L\'ajout d\'engrais', 'La germination des graines'], 'Elle est forte sur les sols nus et en pente.'),
        Q('Quelle technique limite l\'érosion sur les pentes des monts de l\'Ouest ?', ['Les cultures en terrasses ou en courbes de niveau', 'Le labour dans le sens de la pente', 'Le brûlis chaque année', 'L\'arrachage des haies'], 'Les terrasses ralentissent le ruissellement de l\'eau.'),
        Q('Qu\'est-ce que la jachère ?', ['Le repos d\'une terre pendant quelques années pour qu\'elle retrouve sa fertilité', 'Une culture sans arrêt du même produit', 'Un engrais chimique', 'Un outil agricole'], 'La végétation naturelle repousse et reconstitue l\'humus.'),
        Q('Pourquoi l\'association maïs-haricot ou maïs-arachide enrichit-elle le sol ?', ['Les légumineuses (haricot, arachide) enrichissent le sol en azote', 'Le maïs produit des engrais', 'Les racines de maïs absorbent l\'érosion', 'Elles attirent la pluie'], 'Des bactéries vivant dans les nodosités de leurs racines fixent l\'azote de l\'air.'),
        Q('Quel est l\'effet du paillage (couverture du sol par des herbes sèches) ?', ['Il protège le sol de la pluie et du soleil et garde son humidité', 'Il rend le sol imperméable', 'Il tue les racines', 'Il augmente l\'érosion'], 'En se décomposant, le paillis enrichit aussi le sol en humus.'),
        Q('Quel est l\'inconvénient d\'un usage excessif d\'engrais chimiques ?', ['Ils polluent les eaux et peuvent appauvrir la vie du sol', 'Ils rendent le sol trop fertile pour toujours', 'Ils empêchent l\'érosion', 'Ils produisent de l\'humus'], 'Les pluies entraînent l\'excès d\'engrais vers les rivières.'),
        Q('Qu\'est-ce que la rotation des cultures ?', ['Faire se succéder des cultures différentes sur un même champ', 'Cultiver toujours la même plante', 'Changer de champ chaque jour', 'Arroser en tournant'], 'Elle évite d\'épuiser le sol en un même type de sels minéraux.'),
        Q('Pourquoi un sol nu après un feu de brousse est-il vite appauvri ?', ['La pluie emporte la couche superficielle riche en humus', 'Le feu crée de l\'humus', 'Les cendres empêchent la pluie', 'La roche mère remonte'], 'Les cendres n\'apportent qu\'un bref enrichissement en sels minéraux.'),
        Q('Quel rôle joue le ver de terre dans la fertilité du sol ?', ['Il aère le sol et mélange la matière organique à la terre', 'Il mange les racines', 'Il rend le sol compact', 'Il détruit l\'humus'], 'Ses galeries facilitent la circulation de l\'air et de l\'eau.'),
      ],
    },
  ];
}
