// SVT Terminale C and D: physiologie nerveuse et musculaire, régulation
// hormonale, évolution (shared); Terminale D adds pression artérielle,
// équilibre hydrique, lignée humaine and immune disorders.
// Reviewed hand-written questions (choice a is the key).
import { facts } from './_engine.mjs';

export const subject = 'SVT';
const Q = (question, answers, explanation) => ({ question, answers, explanation });
const both = { class: 'f8', classes: [8, 9] };

const GLANDES = [
  { g: 'la thyroïde', h: 'la thyroxine', n: 'Elle contient de l\'iode et stimule le métabolisme.' },
  { g: 'la médullosurrénale', h: 'l\'adrénaline', n: 'Elle est libérée en cas de stress : accélération du cœur, hausse de la glycémie.' },
  { g: 'le corps jaune de l\'ovaire', h: 'la progestérone', n: 'Elle prépare et maintient la muqueuse utérine.' },
  { g: 'les cellules de Leydig du testicule', h: 'la testostérone', n: 'Elle assure les caractères sexuels masculins.' },
  { g: 'les cellules α des îlots de Langerhans', h: 'le glucagon', n: 'Il élève la glycémie.' },
];

export function topics() {
  return [
    {
      ...both, file: 'physiologie-nerveuse-potentiel-d-action-et-synapse', id: 8005, topic: "Physiologie nerveuse: Potentiel d'action et synapse",
      questions: [
        Q('Quel mécanisme maintient les différences de concentration en Na<sup>+</sup> et K<sup>+</sup> de part et d\'autre de la membrane du neurone ?', ['La pompe Na<sup>+</sup>/K<sup>+</sup>, qui consomme de l\'ATP', 'La diffusion simple', 'L\'osmose', 'La phagocytose'], 'Elle fait sortir 3 Na<sup>+</sup> et entrer 2 K<sup>+</sup> par ATP hydrolysé.'),
        Q('Comment le potentiel d\'action se propage-t-il le long d\'une fibre myélinisée ?', ['De nœud de Ranvier en nœud de Ranvier (conduction saltatoire)', 'De façon continue sous la myéline', 'Par le sang', 'Dans les deux sens à la fois depuis la synapse'], 'La myéline est isolante : seuls les nœuds sont excitables.'),
        Q('Quel ion, en entrant dans la terminaison présynaptique, déclenche l\'exocytose du neurotransmetteur ?', ['Le calcium Ca<sup>2+</sup>', 'Le chlorure Cl<sup>−</sup>', 'Le potassium K<sup>+</sup>', 'Le fer Fe<sup>2+</sup>'], 'L\'arrivée du potentiel d\'action ouvre des canaux calciques.'),
        Q('Comment le message nerveux est-il codé au niveau d\'une synapse chimique ?', ['En concentration de neurotransmetteur libéré', 'En amplitude des potentiels d\'action', 'En vitesse de l\'influx', 'En couleur des vésicules'], 'Plus la fréquence des potentiels d\'action est élevée, plus il est libéré de neurotransmetteur.'),
        Q('Qu\'est-ce qu\'un potentiel post-synaptique excitateur (PPSE) ?', ['Une légère dépolarisation de la membrane post-synaptique', 'Une hyperpolarisation', 'Un potentiel d\'action du neurone présynaptique', 'La libération de calcium'], 'S\'il atteint le seuil, un potentiel d\'action naît dans le neurone post-synaptique.'),
        Q('Qu\'est-ce qu\'un potentiel post-synaptique inhibiteur (PPSI) ?', ['Une hyperpolarisation de la membrane post-synaptique', 'Une dépolarisation qui atteint toujours le seuil', 'La destruction du neurone', 'Une entrée massive de Na<sup>+</sup>'], 'Il éloigne le potentiel de membrane du seuil.'),
        Q('Comment appelle-t-on l\'addition de PPS produits en même temps par plusieurs synapses ?', ['La sommation spatiale', 'La sommation temporelle', 'La période réfractaire', 'La conduction saltatoire'], 'La sommation temporelle additionne des PPS rapprochés dans le temps venant d\'une même synapse.'),
        Q('Quelle enzyme dégrade l\'acétylcholine dans la fente synaptique ?', ['L\'acétylcholinestérase', 'L\'amylase', 'La pepsine', 'L\'ATP synthase'], 'Elle met fin à l\'action du neurotransmetteur.'),
        Q('Pourquoi le curare provoque-t-il une paralysie ?', ['Il se fixe sur les récepteurs de l\'acétylcholine de la plaque motrice sans les activer', 'Il détruit les muscles', 'Il augmente la libération d\'acétylcholine', 'Il bloque la pompe Na<sup>+</sup>/K<sup>+</sup> du cœur seulement'], 'Le message nerveux ne passe plus au muscle, dont la respiration.'),
        Q('Pourquoi le message nerveux ne traverse-t-il une synapse que dans un sens ?', ['Le neurotransmetteur est libéré par l\'élément présynaptique et ses récepteurs sont sur l\'élément post-synaptique', 'La fente est trop large dans l\'autre sens', 'Les ions ne traversent qu\'un sens', 'La myéline l\'empêche'], 'C\'est la polarisation de la synapse.'),
        Q('Que se passe-t-il si l\'on stimule une fibre nerveuse avec une intensité inférieure au seuil ?', ['Aucun potentiel d\'action n\'apparaît', 'Un petit potentiel d\'action apparaît', 'Un potentiel d\'action plus long apparaît', 'La fibre est détruite'], 'Le potentiel d\'action obéit à la loi du tout ou rien.'),
        Q('Comment une substance comme la morphine agit-elle sur le système nerveux ?', ['Elle se fixe sur les récepteurs d\'un neurotransmetteur naturel et en imite l\'effet', 'Elle détruit la myéline', 'Elle bloque la pompe Na<sup>+</sup>/K<sup>+</sup>', 'Elle augmente le nombre de neurones'], 'Elle imite les endorphines et crée une dépendance.'),
        Q('Où naît le potentiel d\'action dans un neurone qui intègre de nombreux messages ?', ['Au niveau du segment initial de l\'axone (cône d\'émergence)', 'Dans les dendrites', 'Dans la fente synaptique', 'Dans la gaine de myéline'], 'C\'est là que la somme des PPSE et PPSI est confrontée au seuil.'),
      ],
    },
    {
      ...both, file: 'physiologie-musculaire-le-muscle-strie-squelettique', id: 8006, topic: 'Physiologie musculaire: Le muscle strié squelettique',
      questions: [
        Q('Comment appelle-t-on la cellule du muscle strié squelettique ?', ['La fibre musculaire, une cellule géante à plusieurs noyaux', 'Le neurone', 'Le myocarde', 'L\'hématie'], 'Elle contient de nombreuses myofibrilles.'),
        Q('Quelle molécule de réserve régénère l\'ATP le plus rapidement au début d\'un effort intense ?', ['La phosphocréatine', 'Le glycogène', 'Les triglycérides', 'Les protéines'], 'Elle cède son phosphate à l\'ADP ; sa réserve est épuisée en quelques secondes.'),
        Q('Pourquoi les muscles se raidissent-ils après la mort (rigidité cadavérique) ?', ['Sans ATP, les têtes de myosine ne se détachent plus de l\'actine', 'Le calcium disparaît', 'Les muscles gèlent', 'Les os se soudent'], 'L\'ATP est nécessaire au détachement des ponts actine-myosine.'),
        Q('Comment appelle-t-on deux muscles dont les actions sont opposées, comme le biceps et le triceps ?', ['Des muscles antagonistes', 'Des muscles synergiques', 'Des muscles lisses', 'Des muscles cardiaques'], 'Quand l\'un se contracte, l\'autre se relâche.'),
        Q('Quel est le principal glucide de réserve du muscle ?', ['Le glycogène', 'L\'amidon', 'La cellulose', 'Le saccharose'], 'Il est hydrolysé en glucose pendant l\'effort.'),
        Q('Quelle voie de régénération de l\'ATP domine lors d\'un effort prolongé d\'intensité modérée ?', ['La respiration cellulaire (voie aérobie)', 'La phosphocréatine seule', 'La fermentation lactique seule', 'La photosynthèse'], 'Elle utilise le glucose et les acides gras en présence de dioxygène.'),
        Q('Quel réseau de la fibre musculaire stocke le calcium ?', ['Le réticulum sarcoplasmique', 'Le noyau', 'Les mitochondries', 'La membrane des tendons'], 'Le potentiel d\'action musculaire provoque la libération de ce calcium.'),
        Q('Qu\'est-ce qu\'une unité motrice ?', ['Un motoneurone et l\'ensemble des fibres musculaires qu\'il innerve', 'Un sarcomère', 'Un muscle entier', 'Une paire de muscles antagonistes'], 'Le recrutement de nombreuses unités motrices augmente la force.'),
        Q('Sous quelle forme une partie de l\'énergie de l\'ATP est-elle perdue pendant la contraction ?', ['Sous forme de chaleur', 'Sous forme de lumière', 'Sous forme d\'électricité domestique', 'Elle n\'est jamais perdue'], 'C\'est pourquoi l\'effort réchauffe le corps.'),
        Q('Qu\'appelle-t-on le tonus musculaire ?', ['Un état de légère contraction permanente des muscles au repos', 'La fatigue après l\'effort', 'La paralysie d\'un muscle', 'La force maximale d\'un muscle'], 'Il maintient la posture.'),
        Q('Qu\'est-ce qui déclenche la contraction d\'une fibre musculaire squelettique ?', ['Un potentiel d\'action musculaire né à la plaque motrice', 'L\'arrivée de glucose', 'Une baisse de la température', 'L\'entrée d\'eau par osmose'], 'Il est provoqué par l\'acétylcholine libérée par le motoneurone.'),
      ],
    },
    {
      ...both, file: 'regulation-les-hormones-et-le-systeme-endocrinien', id: 8007, topic: 'Régulation: Les hormones et le système endocrinien',
      questions: [
        ...facts(807, GLANDES, [
          { q: (r) => `Quelle hormone est sécrétée par ${r.g} ?`.replace('par le ', 'par le '), key: 'h' },
          { q: (r) => `Quelle glande ou quelles cellules sécrètent ${r.h} ?`, key: 'g' },
        ]),
        Q('Qu\'est-ce qu\'une hormone ?', ['Une substance sécrétée par une glande endocrine, transportée par le sang et agissant sur des cellules cibles', 'Une enzyme digestive', 'Un neurotransmetteur libéré dans une fente synaptique', 'Un anticorps'], 'Les cellules cibles possèdent des récepteurs spécifiques de l\'hormone.'),
        Q('Pourquoi une hormone n\'agit-elle que sur certaines cellules ?', ['Seules ses cellules cibles possèdent les récepteurs qui la reconnaissent', 'Elle ne circule que dans certains vaisseaux', 'Elle est détruite par les autres cellules', 'Elle n\'existe que dans un organe'], 'Le récepteur est spécifique de l\'hormone.'),
        Q('Quelle hormone hypophysaire stimule la croissance des os pendant l\'enfance ?', ['L\'hormone de croissance (GH)', 'L\'insuline', 'La prolactine', 'L\'ADH'], 'Son excès provoque le gigantisme, son déficit le nanisme hypophysaire.'),
        Q('Quelle hormone déclenche les contractions de l\'utérus lors de l\'accouchement et l\'éjection du lait ?', ['L\'ocytocine', 'La progestérone', 'La thyroxine', 'Le glucagon'], 'Elle est produite par l\'hypothalamus et libérée par l\'hypophyse postérieure.'),
        Q('Quel élément minéral est indispensable à la fabrication des hormones thyroïdiennes ?', ['L\'iode', 'Le fer', 'Le calcium', 'Le sodium'], 'Sa carence entraîne un goitre.'),
        Q('Qu\'est-ce qu\'un rétrocontrôle négatif ?', ['Une régulation où l\'effet d\'un système freine sa propre commande', 'Une régulation qui amplifie sans fin', 'L\'absence de régulation', 'Un effet uniquement nerveux'], 'La plupart des taux hormonaux sont stabilisés de cette façon.'),
        Q('Quelle hormone hypophysaire stimule la production de lait après l\'accouchement ?', ['La prolactine', 'La testostérone', 'L\'adrénaline', 'L\'hormone de croissance'], 'La succion du mamelon entretient sa sécrétion.'),
        Q('Quelle différence principale existe entre communication hormonale et communication nerveuse ?', ['La communication hormonale est plus lente et plus diffuse, par le sang', 'La communication hormonale est plus rapide', 'La communication nerveuse passe par le sang', 'Il n\'y a aucune différence'], 'Le message nerveux est rapide et ciblé, par des neurones.'),
      ],
    },
    {
      ...both, file: 'evolution-les-mecanismes-de-l-evolution', id: 8008, topic: "Évolution: Les mécanismes de l'évolution",
      questions: [
        Q('Quel naturaliste a publié « L\'Origine des espèces » en 1859 ?', ['Charles Darwin', 'Jean-Baptiste de Lamarck', 'Gregor Mendel', 'Louis Pasteur'], 'Il y expose la théorie de la sélection naturelle.'),
        Q('Quelle idée de Lamarck a été abandonnée ?', ['La transmission à la descendance des caractères acquis au cours de la vie', 'L\'évolution des espèces', 'L\'existence des fossiles', 'L\'existence des cellules'], 'Les caractères acquis ne modifient pas les gènes des gamètes.'),
        Q('Qu\'est-ce que la sélection naturelle ?', ['La survie et la reproduction plus fréquentes des individus les mieux adaptés à leur milieu', 'Le choix des meilleurs animaux par l\'éleveur', 'L\'apparition volontaire de caractères utiles', 'La disparition au hasard des espèces'], 'Les allèles avantageux deviennent plus fréquents au fil des générations.'),
        Q('Quelle est la source première de la diversité génétique sur laquelle agit la sélection ?', ['Les mutations', 'L\'entraînement physique', 'L\'alimentation', 'Le climat directement'], 'Le brassage de la reproduction sexuée combine ensuite les allèles.'),
        Q('Comment appelle-t-on la variation au hasard des fréquences alléliques, surtout forte dans les petites populations ?', ['La dérive génétique', 'La sélection naturelle', 'La mutation', 'La migration'], 'Elle n\'est pas liée à l\'avantage des allèles.'),
        Q('Pourquoi l\'allèle de la drépanocytose reste-t-il fréquent dans les régions où sévit le paludisme ?', ['Les hétérozygotes sont mieux protégés contre les formes graves du paludisme', 'Les malades drépanocytaires sont favorisés', 'Le paludisme provoque la mutation', 'La drépanocytose protège du choléra'], 'C\'est un exemple d\'avantage sélectif de l\'hétérozygote.'),
        Q('Comment s\'explique l\'apparition de bactéries résistantes aux antibiotiques ?', ['L\'antibiotique élimine les bactéries sensibles et sélectionne les mutantes résistantes', 'L\'antibiotique provoque volontairement la résistance', 'Les bactéries apprennent à résister', 'Les bactéries résistantes viennent de l\'espace'], 'Les mutations préexistent ; l\'antibiotique les sélectionne.'),
        Q('Que sont des organes homologues ?', ['Des organes de même origine et de même plan d\'organisation, même si leur fonction diffère', 'Des organes de même fonction mais d\'origine différente', 'Des organes identiques chez des jumeaux', 'Des organes qui ont disparu'], 'Le bras humain, l\'aile de chauve-souris et la nageoire de baleine sont homologues.'),
        Q('Pourquoi l\'aile d\'un insecte et l\'aile d\'un oiseau sont-elles des organes analogues ?', ['Elles ont la même fonction mais une origine et une structure différentes', 'Elles ont la même origine', 'Elles contiennent les mêmes os', 'Elles sont identiques'], 'L\'analogie ne traduit pas une parenté.'),
        Q('Quel fossile présente à la fois des caractères de reptile et d\'oiseau ?', ['Archaeopteryx', 'Lucy', 'L\'ammonite', 'Le trilobite'], 'Il avait des plumes, mais aussi des dents et une longue queue osseuse.'),
        Q('Qu\'est-ce que la spéciation ?', ['La formation d\'une nouvelle espèce à partir d\'une population', 'La disparition d\'une espèce', 'Le croisement de deux espèces', 'La domestication'], 'Elle nécessite un isolement reproducteur.'),
        Q('Quel événement favorise souvent la spéciation ?', ['L\'isolement géographique de deux populations', 'La rencontre de deux populations', 'L\'augmentation des croisements', 'La vaccination'], 'Les populations séparées accumulent des différences génétiques.'),
        Q('Que représente un arbre phylogénétique ?', ['Les relations de parenté entre espèces à partir d\'ancêtres communs', 'L\'arbre généalogique d\'une famille humaine', 'La croissance d\'un arbre', 'La classification par régime alimentaire'], 'Les espèces qui partagent un ancêtre commun récent sont proches.'),
        Q('Comment appelle-t-on la théorie actuelle de l\'évolution, qui associe sélection naturelle et génétique ?', ['La théorie synthétique de l\'évolution (néodarwinisme)', 'Le lamarckisme', 'Le fixisme', 'Le créationnisme'], 'Elle intègre mutations, sélection, dérive et migrations.'),
      ],
    },
    // Terminale D only.
    {
      class: 'f9', file: 'regulation-la-pression-arterielle', id: 9003, topic: 'Régulation: La pression artérielle',
      questions: [
        Q('Quelle est la valeur normale approximative de la pression artérielle d\'un adulte au repos ?', ['Environ 12/8 (120/80 mmHg)', 'Environ 30/20', 'Environ 5/2', 'Environ 25/15'], 'Le premier chiffre correspond à la systole, le second à la diastole.'),
        Q('Où sont situés les barorécepteurs qui renseignent sur la pression artérielle ?', ['Dans le sinus carotidien et la crosse aortique', 'Dans les alvéoles pulmonaires', 'Dans la peau des mains', 'Dans les reins uniquement'], 'Ils sont sensibles à l\'étirement de la paroi artérielle.'),
        Q('Où se trouvent les centres nerveux qui règlent la pression artérielle ?', ['Dans le bulbe rachidien', 'Dans le cervelet', 'Dans la moelle épinière lombaire', 'Dans l\'hypophyse'], 'Ils reçoivent les messages des barorécepteurs.'),
        Q('Quel est l\'effet de la stimulation du nerf vague (parasympathique) sur le cœur ?', ['Il ralentit le rythme cardiaque', 'Il accélère le cœur', 'Il arrête définitivement le cœur', 'Il n\'a aucun effet'], 'Le système sympathique a l\'effet inverse.'),
        Q('Quelle réponse réflexe suit une hausse de la pression artérielle ?', ['Un ralentissement du cœur et une dilatation des vaisseaux', 'Une accélération du cœur', 'Une contraction de tous les vaisseaux', 'Un arrêt de la respiration'], 'La pression revient ainsi vers sa valeur normale.'),
        Q('Comment l\'organisme réagit-il à une hémorragie qui fait baisser la pression ?', ['Le cœur s\'accélère et les vaisseaux se contractent', 'Le cœur ralentit', 'Les vaisseaux se dilatent', 'La production d\'urine augmente'], 'Ces réactions tendent à rétablir la pression.'),
        Q('Quelle hormone surrénalienne élève la pression en accélérant le cœur et en contractant les vaisseaux ?', ['L\'adrénaline', 'L\'insuline', 'La progestérone', 'La thyroxine'], 'Elle est libérée lors du stress.'),
        Q('Quelle hormone, sécrétée par la corticosurrénale, augmente la réabsorption du sodium par le rein ?', ['L\'aldostérone', 'Le glucagon', 'L\'ocytocine', 'La prolactine'], 'En retenant le sodium et l\'eau, elle élève la volémie et la pression.'),
        Q('Quel mode de vie favorise l\'hypertension artérielle ?', ['Une alimentation très salée, la sédentarité, le surpoids et l\'alcool', 'Une activité physique régulière', 'Une alimentation riche en fruits et légumes', 'Un sommeil suffisant'], 'L\'hypertension est souvent silencieuse : il faut la mesurer.'),
        Q('Quelle complication grave l\'hypertension artérielle peut-elle provoquer ?', ['Un accident vasculaire cérébral', 'Le paludisme', 'Le goitre', 'La drépanocytose'], 'Elle abîme aussi le cœur et les reins.'),
        Q('Quel type de régulation représente le contrôle réflexe de la pression artérielle ?', ['Une régulation nerveuse par rétrocontrôle négatif', 'Une régulation par rétrocontrôle positif', 'Une absence de régulation', 'Une régulation uniquement digestive'], 'Toute variation déclenche une réponse qui la corrige.'),
        Q('Qu\'est-ce que la fréquence cardiaque ?', ['Le nombre de battements du cœur par minute', 'Le volume de sang éjecté à chaque battement', 'La pression dans l\'aorte', 'Le nombre de globules rouges'], 'Le débit cardiaque = fréquence × volume d\'éjection systolique.'),
      ],
    },
    {
      class: 'f9', file: 'regulation-l-equilibre-hydrique-et-le-rein', id: 9004, topic: "Régulation: L'équilibre hydrique et le rein",
      questions: [
        Q('Quelle est l\'étape de la formation de l\'urine qui se déroule dans le glomérule du néphron ?', ['La filtration du plasma', 'La réabsorption du glucose', 'La sécrétion d\'hormones', 'Le stockage de l\'urine'], 'Le filtrat s\'appelle l\'urine primitive.'),
        Q('Quel volume d\'urine primitive les reins filtrent-ils environ chaque jour ?', ['Environ 180 litres', 'Environ 1,5 litre', 'Environ 18 litres', 'Environ 1 800 litres'], 'L\'essentiel de l\'eau filtrée est ensuite réabsorbé.'),
        Q('Que devient normalement le glucose filtré par le glomérule ?', ['Il est entièrement réabsorbé', 'Il est éliminé dans l\'urine', 'Il est transformé en urée', 'Il est stocké dans la vessie'], 'Il n\'apparaît dans l\'urine que si la glycémie dépasse le seuil rénal.'),
        Q('Quelle hormone augmente la réabsorption de l\'eau par les tubes collecteurs du rein ?', ['L\'ADH (hormone antidiurétique)', 'L\'insuline', 'Le glucagon', 'La testostérone'], 'On l\'appelle aussi vasopressine.'),
        Q('Où l\'ADH est-elle produite ?', ['Dans l\'hypothalamus, avant d\'être libérée par l\'hypophyse postérieure', 'Dans le rein', 'Dans le pancréas', 'Dans la thyroïde'], 'Ce sont des neurones hypothalamiques qui la fabriquent.'),
        Q('Que se passe-t-il après une forte transpiration sans boire ?', ['La sécrétion d\'ADH augmente et l\'urine devient rare et concentrée', 'La sécrétion d\'ADH diminue', 'L\'urine devient abondante et claire', 'Le rein cesse de filtrer'], 'L\'organisme économise son eau.'),
        Q('Pourquoi l\'alcool augmente-t-il le volume des urines ?', ['Il inhibe la sécrétion d\'ADH', 'Il augmente la sécrétion d\'ADH', 'Il détruit la vessie', 'Il augmente la soif'], 'La réabsorption d\'eau diminue.'),
        Q('Quels récepteurs détectent une hausse de la concentration du plasma ?', ['Les osmorécepteurs de l\'hypothalamus', 'Les barorécepteurs de l\'œil', 'Les récepteurs du goût', 'Les récepteurs de la peau au froid'], 'Ils déclenchent la soif et la sécrétion d\'ADH.'),
        Q('Quelle maladie est due à un déficit d\'ADH ?', ['Le diabète insipide', 'Le diabète de type 2', 'L\'hypertension', 'Le goitre'], 'Le malade élimine de très grandes quantités d\'urine diluée.'),
        Q('Comment appelle-t-on le retour vers le sang de substances utiles du filtrat ?', ['La réabsorption tubulaire', 'La filtration glomérulaire', 'La miction', 'La sécrétion salivaire'], 'Le glucose, l\'eau et de nombreux ions sont réabsorbés.'),
        Q('Pourquoi l\'urée est-elle beaucoup plus concentrée dans l\'urine que dans le plasma ?', ['L\'eau est réabsorbée alors que l\'urée l\'est peu', 'Le rein fabrique l\'urée', 'L\'urée est sécrétée par la vessie', 'Le plasma n\'en contient pas'], 'Le rein concentre les déchets.'),
        Q('Quelles protéines ne devraient pas se retrouver dans l\'urine d\'une personne en bonne santé ?', ['Les protéines du plasma comme l\'albumine', 'L\'eau', 'L\'urée', 'Les ions sodium'], 'Le glomérule sain ne laisse pas passer ces grosses molécules.'),
      ],
    },
    {
      class: 'f9', file: 'evolution-la-lignee-humaine', id: 9005, topic: 'Évolution: La lignée humaine',
      questions: [
        Q('Sur quel continent se trouvent les plus anciens fossiles de la lignée humaine ?', ['L\'Afrique', 'L\'Europe', 'L\'Amérique', 'L\'Océanie'], 'L\'Afrique est le berceau de l\'humanité.'),
        Q('Dans quel pays voisin du Cameroun a été découvert Toumaï, l\'un des plus anciens représentants présumés de la lignée humaine ?', ['Le Tchad', 'Le Gabon', 'Le Nigeria', 'La Guinée équatoriale'], 'Il est daté d\'environ 7 millions d\'années.'),
        Q('Quel fossile célèbre, découvert en Éthiopie en 1974, est un australopithèque ?', ['Lucy', 'Toumaï', 'L\'homme de Néandertal', 'Archaeopteryx'], 'Elle est datée d\'environ 3,2 millions d\'années.'),
        Q('Quel caractère du squelette traduit la bipédie ?', ['Un trou occipital placé sous le crâne', 'Des bras plus longs que les jambes', 'Un gros orteil opposable', 'Un bassin long et étroit'], 'La tête est ainsi en équilibre au sommet de la colonne vertébrale.'),
        Q('L\'Homme descend-il du chimpanzé ?', ['Non, ils partagent un ancêtre commun', 'Oui, directement', 'Oui, depuis 10 000 ans', 'Ils n\'ont aucune parenté'], 'Les deux lignées se sont séparées il y a environ 7 millions d\'années.'),
        Q('Quelle espèce du genre Homo est associée aux premiers outils taillés et dont le nom signifie « habile » ?', ['Homo habilis', 'Homo sapiens', 'Homo neanderthalensis', 'Homo erectus'], 'Ce nom rappelle les outils qui lui ont été attribués.'),
        Q('Quelle espèce humaine est la seule encore vivante aujourd\'hui ?', ['Homo sapiens', 'Homo erectus', 'Homo habilis', 'Homo neanderthalensis'], 'L\'homme de Néandertal a disparu il y a environ 40 000 ans.'),
        Q('Quelle tendance évolutive caractérise le genre Homo ?', ['L\'augmentation du volume du cerveau', 'L\'allongement des canines', 'La disparition de la bipédie', 'La diminution de la taille du crâne cérébral'], 'Le volume crânien d\'Homo sapiens est d\'environ 1 350 cm³.'),
        Q('Quel est le volume crânien approximatif d\'un chimpanzé ?', ['Environ 400 cm³', 'Environ 1 350 cm³', 'Environ 50 cm³', 'Environ 3 000 cm³'], 'Il est environ trois fois plus petit que celui de l\'Homme actuel.'),
        Q('Où Homo sapiens est-il apparu ?', ['En Afrique', 'En Europe', 'En Asie du Sud-Est', 'En Amérique du Sud'], 'Il a ensuite peuplé tous les continents.'),
        Q('Quel est l\'intérêt de comparer l\'ADN de l\'Homme et celui des grands singes ?', ['Mesurer leur degré de parenté', 'Savoir lequel est le plus intelligent', 'Déterminer leur régime alimentaire', 'Dater les roches'], 'Plus les séquences se ressemblent, plus l\'ancêtre commun est récent.'),
        Q('Quelle espèce est associée à la maîtrise du feu et à la première sortie d\'Afrique ?', ['Homo erectus', 'Australopithecus afarensis', 'Toumaï', 'Lucy'], 'Ses fossiles ont été retrouvés en Afrique, en Asie et en Europe.'),
      ],
    },
    {
      class: 'f9', file: 'immunologie-les-dysfonctionnements-du-systeme-immunitaire', id: 9006, topic: 'Immunologie: Les dysfonctionnements du système immunitaire',
      questions: [
        Q('Qu\'est-ce qu\'une allergie ?', ['Une réponse immunitaire excessive contre une substance normalement inoffensive', 'Une infection bactérienne', 'Une carence en vitamines', 'Une absence totale de défenses'], 'La substance en cause s\'appelle un allergène.'),
        Q('Quelles cellules libèrent l\'histamine lors d\'une réaction allergique ?', ['Les mastocytes', 'Les hématies', 'Les plaquettes', 'Les neurones'], 'Les IgE fixées à leur surface reconnaissent l\'allergène.'),
        Q('Quels médicaments atténuent les symptômes d\'une allergie ?', ['Les antihistaminiques', 'Les antibiotiques', 'Les antirétroviraux', 'Les vermifuges'], 'Ils bloquent l\'effet de l\'histamine.'),
        Q('Qu\'est-ce qu\'une maladie auto-immune ?', ['Une maladie où le système immunitaire attaque les cellules du soi', 'Une maladie due à un virus', 'Une maladie transmise par un moustique', 'Une maladie où l\'on n\'a aucun lymphocyte'], 'Le diabète de type 1 en est un exemple.'),
        Q('Pourquoi une greffe d\'organe peut-elle être rejetée ?', ['Les molécules du CMH du greffon sont reconnues comme étrangères', 'L\'organe greffé est trop grand', 'Le greffon manque de sang', 'Le receveur a trop de globules rouges'], 'Les lymphocytes T du receveur détruisent le greffon.'),
        Q('Entre quelles personnes une greffe ne déclenche-t-elle pas de rejet ?', ['Entre vrais jumeaux', 'Entre frère et sœur quelconques', 'Entre père et fils', 'Entre deux personnes de même groupe sanguin'], 'Les vrais jumeaux ont les mêmes molécules du CMH.'),
        Q('Quels médicaments limitent le rejet des greffes ?', ['Les immunosuppresseurs', 'Les vaccins', 'Les antibiotiques', 'Les vitamines'], 'Ils augmentent en contrepartie le risque d\'infections.'),
        Q('Quelles cellules le VIH infecte-t-il principalement grâce à leur récepteur CD4 ?', ['Les lymphocytes T4', 'Les hématies', 'Les lymphocytes B seuls', 'Les plaquettes'], 'Les macrophages portent aussi ce récepteur.'),
        Q('Quel seuil de lymphocytes T4 est souvent cité pour définir le stade SIDA ?', ['Moins de 200 par mm³ de sang', 'Plus de 1 000 par mm³', 'Exactement 500 par mm³', 'Aucun seuil n\'est utilisé'], 'Les infections opportunistes deviennent alors fréquentes.'),
        Q('Qu\'est-ce qu\'un choc anaphylactique ?', ['Une réaction allergique brutale et généralisée qui peut être mortelle', 'Une forte fièvre due au paludisme', 'Un rejet de greffe', 'Une crise de drépanocytose'], 'Son traitement d\'urgence repose sur l\'adrénaline.'),
        Q('Pourquoi une mère rhésus négatif peut-elle mettre en danger un second enfant rhésus positif ?', ['Elle a pu fabriquer des anticorps anti-rhésus qui traversent le placenta', 'Son lait est toxique', 'Son placenta est trop petit', 'Elle transmet le paludisme'], 'Ces anticorps détruisent les hématies du fœtus.'),
        Q('Qu\'appelle-t-on un déficit immunitaire ?', ['Une diminution des capacités de défense de l\'organisme', 'Un excès de globules rouges', 'Une réaction allergique', 'Un excès d\'anticorps'], 'Il peut être congénital ou acquis, comme le SIDA.'),
      ],
    },
  ];
}
