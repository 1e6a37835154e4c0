// SVT Troisième: la reproduction et la puberté, le système nerveux,
// l'immunité et les vaccins, la géologie (roches, volcanisme du mont Cameroun).
// Reviewed fact tables and hand-written questions (choice a is the key).
import { facts, glossary, fr, cap } from './_engine.mjs';
import { du } from './_sante.mjs';

export const subject = 'SVT';
const Q = (question, answers, explanation) => ({ question, answers, explanation });

const ROCHES = [
  { r: 'le granite', t: 'une roche magmatique plutonique', n: 'Refroidi lentement en profondeur, il a de gros cristaux de quartz, de feldspath et de mica.' },
  { r: 'le basalte', t: 'une roche magmatique volcanique', n: 'Refroidi vite en surface, il a de très petits cristaux et un verre.' },
  { r: 'le calcaire', t: 'une roche sédimentaire', n: 'Il fait effervescence avec l\'acide chlorhydrique dilué et contient souvent des fossiles.' },
  { r: 'le grès', t: 'une roche sédimentaire', n: 'C\'est un sable dont les grains ont été cimentés.' },
  { r: 'l\'argile', t: 'une roche sédimentaire', n: 'Elle est formée de grains très fins et devient plastique mouillée.' },
  { r: 'le marbre', t: 'une roche métamorphique', n: 'Il provient de la transformation du calcaire par la chaleur et la pression.' },
  { r: 'le gneiss', t: 'une roche métamorphique', n: 'Ses minéraux sont disposés en bandes claires et sombres.' },
  { r: 'la pierre ponce', t: 'une roche magmatique volcanique', n: 'Pleine de bulles de gaz, elle est si légère qu\'elle flotte.' },
];

export function topics() {
  return [
    {
      class: 'f4', file: 'reproduction-la-puberte', id: 4003, topic: 'Reproduction: La puberté',
      questions: [
        Q('Qu\'est-ce que la puberté ?', ['La période où l\'organisme devient capable de se reproduire', 'La période de la vieillesse', 'La période de la grossesse', 'La période où l\'enfant apprend à marcher'], 'Elle commence généralement entre 10 et 14 ans chez les filles, un peu plus tard chez les garçons.'),
        Q('Quelle glande, sous le contrôle de l\'hypothalamus, déclenche la puberté en stimulant les gonades ?', ['L\'hypophyse', 'La thyroïde', 'Le pancréas', 'Le foie'], 'Elle sécrète les hormones FSH et LH.'),
        Q('Quel événement de la puberté montre, chez la fille, que les cycles de l\'ovaire et de l\'utérus ont commencé ?', ['L\'apparition des premières règles', 'La mue de la voix', 'La pousse de la barbe', 'La première dent'], 'L\'apparition des premières règles s\'appelle la ménarche.'),
        Q('Quel phénomène signale que les testicules produisent des spermatozoïdes chez le garçon ?', ['Les premières éjaculations', 'La chute des dents de lait', 'L\'apparition des règles', 'L\'arrêt de la croissance'], 'Elles peuvent se produire pendant le sommeil (pollutions nocturnes).'),
        Q('Lequel de ces changements est un caractère sexuel secondaire du garçon ?', ['La mue de la voix', 'La présence de testicules à la naissance', 'Le développement des seins', 'L\'élargissement du bassin'], 'Les caractères sexuels primaires sont les organes génitaux, présents dès la naissance.'),
        Q('Lequel de ces changements est un caractère sexuel secondaire de la fille ?', ['Le développement des seins', 'La présence d\'un utérus', 'La mue de la voix grave', 'La pousse de la barbe'], 'Il est dû aux œstrogènes produits par les ovaires.'),
        Q('Quelles hormones sont responsables des caractères sexuels secondaires de la fille ?', ['Les œstrogènes', 'La testostérone', 'L\'insuline', 'L\'adrénaline'], 'Elles sont produites par les ovaires.'),
        Q('Qu\'appelle-t-on les caractères sexuels primaires ?', ['Les organes génitaux présents dès la naissance', 'Les changements de la puberté', 'La taille et le poids', 'La couleur des yeux'], 'Ils permettent de reconnaître le sexe d\'un nouveau-né.'),
        Q('Pourquoi l\'acné apparaît-elle souvent à la puberté ?', ['Les hormones augmentent la production de sébum par la peau', 'À cause du paludisme', 'À cause d\'un manque de vitamines', 'Parce que la peau devient trop sèche'], 'Une toilette régulière aide à limiter l\'acné.'),
        Q('Quel changement de la puberté est commun aux filles et aux garçons ?', ['L\'apparition des poils sous les aisselles et au pubis', 'L\'apparition des règles', 'La mue de la voix', 'Le développement des seins'], 'La croissance en taille s\'accélère aussi chez les deux sexes.'),
        Q('Quel comportement d\'hygiène est recommandé à la puberté ?', ['Une toilette quotidienne et des sous-vêtements propres', 'Se laver une fois par semaine', 'Ne jamais changer de vêtements', 'Éviter de boire de l\'eau'], 'La transpiration augmente à cette période.'),
        Q('Une adolescente pubère peut-elle tomber enceinte dès ses premiers rapports sexuels ?', ['Oui, dès qu\'elle ovule', 'Non, jamais avant 18 ans', 'Non, seulement après 5 ans de règles', 'Non, seulement si elle est mariée'], 'L\'ovulation précède même parfois les premières règles.'),
        Q('Pourquoi la puberté est-elle aussi une période de changements psychologiques ?', ['Les hormones et la découverte du corps modifient l\'humeur et les émotions', 'Parce que le cerveau cesse de grandir', 'Parce que l\'on perd la mémoire', 'Parce que l\'on devient daltonien'], 'Le dialogue avec les parents ou un adulte de confiance aide à bien la vivre.'),
      ],
    },
    {
      class: 'f4', file: 'reproduction-le-cycle-menstruel-et-la-contraception', id: 4004, topic: 'Reproduction: Le cycle menstruel et la contraception',
      questions: [
        Q('Que se passe-t-il dans l\'utérus pendant la première partie du cycle, après les règles ?', ['La muqueuse utérine s\'épaissit', 'La muqueuse utérine disparaît', 'Un fœtus se forme', 'Le col de l\'utérus se dilate'], 'Elle se prépare à accueillir un éventuel embryon.'),
        Q('Que devient le follicule ovarien après l\'ovulation ?', ['Le corps jaune, qui sécrète de la progestérone', 'Un ovule', 'Un spermatozoïde', 'Le placenta'], 'Sans grossesse, le corps jaune régresse et les règles surviennent.'),
        Q('Pourquoi les règles surviennent-elles à la fin d\'un cycle sans grossesse ?', ['La chute des hormones ovariennes provoque la destruction de la muqueuse utérine', 'L\'ovule sort par le vagin', 'Le fœtus est expulsé', 'Les trompes se bouchent'], 'Un nouveau cycle commence alors.'),
        Q('Quelle est la période la plus fertile d\'un cycle régulier de 28 jours ?', ['Les jours proches du 14e jour', 'Les jours des règles', 'Le 1er jour uniquement', 'Le 28e jour uniquement'], 'L\'ovule vit environ un jour, les spermatozoïdes quelques jours.'),
        Q('Qu\'est-ce que la contraception ?', ['L\'ensemble des méthodes qui empêchent une grossesse non désirée', 'Un traitement contre le paludisme', 'Un vaccin', 'Une méthode pour avoir des jumeaux'], 'Elle permet de choisir le moment des naissances.'),
        ...glossary(404, [
          ['le préservatif', 'une gaine qui retient le sperme lors du rapport sexuel', 'C\'est aussi un moyen de protection contre les IST et le VIH.'],
          ['le stérilet', 'un petit dispositif placé dans l\'utérus par un personnel de santé pour empêcher la grossesse', 'On l\'appelle aussi dispositif intra-utérin (DIU).'],
          ['l\'implant contraceptif', 'un petit bâtonnet placé sous la peau du bras qui libère une hormone pendant plusieurs années', 'Il est posé et retiré par un personnel de santé.'],
          ['l\'abstinence', 'le fait de ne pas avoir de rapports sexuels', 'C\'est la seule méthode sans aucun risque de grossesse ni d\'IST.'],
          ['la pilule contraceptive', 'un comprimé d\'hormones pris chaque jour qui empêche l\'ovulation', 'Elle ne protège pas contre les IST.'],
        ]),
        Q('Pourquoi la méthode du calendrier (Ogino) est-elle peu fiable chez les adolescentes ?', ['Leurs cycles sont souvent irréguliers', 'Elles n\'ont pas d\'ovulation', 'Elles ovulent pendant les règles seulement', 'Elle est interdite'], 'La date de l\'ovulation est alors difficile à prévoir.'),
        Q('Quel avantage le préservatif a-t-il sur la pilule ?', ['Il protège aussi contre les infections sexuellement transmissibles', 'Il est pris une seule fois par mois', 'Il augmente la fertilité', 'Il régularise les règles'], 'C\'est pourquoi on conseille la « double protection ».'),
      ],
    },
    {
      class: 'f4', file: 'systeme-nerveux-organisation-du-systeme-nerveux', id: 4005, topic: 'Système nerveux: Organisation du système nerveux',
      questions: [
        ...facts(405, [
          { o: 'le cerveau', r: 'commander les mouvements volontaires et élaborer les sensations' },
          { o: 'le cervelet', r: 'assurer l\'équilibre et la coordination des mouvements' },
          { o: 'le bulbe rachidien', r: 'régler la respiration et les battements du cœur' },
          { o: 'la moelle épinière', r: 'conduire les messages nerveux et commander les réflexes' },
        ], [
          { q: (r) => `Quel est le rôle principal ${du(r.o)} ?`, key: 'r', note: (r) => fr(`${cap(r.o)} a pour rôle de ${r.r}.`) },
          { q: (r) => `Quel centre nerveux a pour rôle principal de ${r.r} ?`, key: 'o', note: (r) => `C'est le rôle ${du(r.o)}.` },
        ]),
        Q('De quoi se compose le système nerveux central ?', ['De l\'encéphale et de la moelle épinière', 'Des nerfs seulement', 'Du cœur et des vaisseaux', 'Des muscles et des os'], 'Les nerfs forment le système nerveux périphérique.'),
        Q('Comment appelle-t-on la cellule nerveuse ?', ['Le neurone', 'Le néphron', 'L\'hématie', 'Le spermatozoïde'], 'Il comprend un corps cellulaire, des dendrites et un axone.'),
        Q('Quelle structure osseuse protège la moelle épinière ?', ['La colonne vertébrale', 'La boîte crânienne', 'La cage thoracique', 'Le bassin'], 'La moelle est logée dans le canal formé par les vertèbres.'),
        Q('Quelle structure osseuse protège l\'encéphale ?', ['La boîte crânienne', 'La colonne vertébrale', 'Les côtes', 'Le sternum'], 'Les méninges l\'enveloppent aussi.'),
        Q('Comment appelle-t-on les enveloppes qui entourent l\'encéphale et la moelle épinière ?', ['Les méninges', 'Les plèvres', 'Les alvéoles', 'Les villosités'], 'Leur inflammation s\'appelle la méningite.'),
        Q('Quel type de nerf conduit le message des organes des sens vers les centres nerveux ?', ['Un nerf sensitif', 'Un nerf moteur', 'Un vaisseau sanguin', 'Un tendon'], 'Le nerf moteur conduit le message des centres vers les muscles.'),
        Q('Quel type de nerf conduit le message des centres nerveux vers les muscles ?', ['Un nerf moteur', 'Un nerf sensitif', 'Un nerf optique', 'Une veine'], 'Le muscle est l\'organe effecteur.'),
        Q('Une lésion de la partie gauche du cerveau peut paralyser quel côté du corps ?', ['Le côté droit', 'Le côté gauche', 'Les deux côtés toujours', 'Aucun côté'], 'Les voies nerveuses se croisent : chaque hémisphère commande la moitié opposée du corps.'),
        Q('Quel organe des sens reçoit les stimulations lumineuses ?', ['L\'œil', 'L\'oreille', 'La langue', 'Le nez'], 'Le message part de la rétine par le nerf optique.'),
        Q('Comment appelle-t-on la partie longue du neurone qui conduit le message nerveux loin du corps cellulaire ?', ['L\'axone', 'La dendrite', 'Le noyau', 'La synapse'], 'Les axones groupés en faisceaux forment les nerfs.'),
      ],
    },
    {
      class: 'f4', file: 'systeme-nerveux-reflexes-mouvements-volontaires-et-hygiene', id: 4006, topic: 'Système nerveux: Réflexes, mouvements volontaires et hygiène',
      questions: [
        Q('Qu\'est-ce qu\'un réflexe ?', ['Une réponse involontaire, rapide et automatique à une stimulation', 'Un mouvement décidé après réflexion', 'Un rêve', 'Une maladie des nerfs'], 'Retirer la main d\'un objet brûlant est un réflexe.'),
        Q('Quel est l\'ordre des éléments de l\'arc réflexe ?', ['Récepteur → nerf sensitif → centre nerveux → nerf moteur → muscle', 'Muscle → nerf moteur → récepteur → nerf sensitif', 'Centre nerveux → récepteur → muscle → nerf sensitif', 'Nerf moteur → récepteur → cerveau → muscle'], 'Le message nerveux suit toujours ce sens.'),
        Q('Quel est le centre nerveux du réflexe rotulien (coup sur le tendon sous le genou) ?', ['La moelle épinière', 'Le cervelet', 'Le cerveau', 'Le cœur'], 'C\'est un réflexe médullaire.'),
        Q('Quel centre nerveux commande un mouvement volontaire comme écrire ?', ['Le cerveau', 'La moelle épinière seule', 'Le bulbe rachidien', 'Le cervelet seul'], 'Le cortex cérébral décide et commande le mouvement.'),
        Q('Pourquoi une section de la moelle épinière au niveau du dos paralyse-t-elle les jambes ?', ['Les messages du cerveau ne parviennent plus aux muscles des jambes', 'Les jambes ne reçoivent plus de sang', 'Les os des jambes se cassent', 'Le cœur s\'arrête'], 'Les sensations des jambes ne remontent plus non plus au cerveau.'),
        Q('Quel est l\'effet de l\'alcool sur le système nerveux ?', ['Il ralentit les réflexes et trouble le jugement', 'Il rend les réflexes plus rapides', 'Il améliore la mémoire', 'Il n\'a aucun effet'], 'C\'est pourquoi il est dangereux de conduire après avoir bu.'),
        Q('Quelle substance du tabac crée la dépendance ?', ['La nicotine', 'La caféine', 'Le glucose', 'Le calcium'], 'Le goudron et le monoxyde de carbone du tabac sont aussi très nocifs.'),
        Q('Qu\'est-ce qu\'une drogue ?', ['Une substance qui modifie le fonctionnement du cerveau et peut créer une dépendance', 'Un aliment riche en vitamines', 'Un vaccin', 'Un engrais'], 'Le cannabis, la cocaïne et l\'alcool en excès en sont des exemples.'),
        Q('Pourquoi le sommeil est-il important pour le système nerveux ?', ['Il permet au cerveau de récupérer et de fixer les apprentissages', 'Il arrête le cerveau', 'Il augmente la fièvre', 'Il remplace l\'alimentation'], 'Un élève a besoin d\'environ 8 à 10 heures de sommeil.'),
        Q('Qu\'appelle-t-on la dépendance à une drogue ?', ['Le besoin impérieux de consommer la substance', 'Le dégoût de la substance', 'L\'absence d\'effet de la substance', 'La guérison'], 'Le manque provoque des troubles physiques et psychiques.'),
        Q('Quel vaccin protège contre une forme de méningite fréquente dans le Nord du Cameroun ?', ['Le vaccin antiméningococcique', 'Le BCG', 'Le vaccin contre la rougeole', 'Le vaccin antitétanique'], 'Le Nord du pays fait partie de la « ceinture africaine de la méningite ».'),
        Q('Lequel de ces actes est un réflexe ?', ['Cligner des yeux quand un objet s\'approche brusquement', 'Écrire son nom', 'Lire un livre', 'Choisir un fruit au marché'], 'Les autres actes sont volontaires.'),
      ],
    },
    {
      class: 'f4', file: 'immunite-les-vaccins-et-la-vaccination', id: 4007, topic: 'Immunité: Les vaccins et la vaccination',
      questions: [
        ...facts(407, [
          { v: 'le BCG', m: 'la tuberculose' },
          { v: 'le vaccin antiamaril', m: 'la fièvre jaune' },
          { v: 'le VAT (vaccin antitétanique)', m: 'le tétanos' },
          { v: 'le VPO (vaccin polio oral)', m: 'la poliomyélite' },
        ], [{ q: (r) => `Contre quelle maladie protège ${r.v} ?`, key: 'm', note: (r) => `${r.v.charAt(0).toUpperCase() + r.v.slice(1)} protège contre ${r.m}.` }]),
        Q('Qui a réalisé en 1796 la première vaccination, contre la variole ?', ['Edward Jenner', 'Louis Pasteur', 'Robert Koch', 'Alexander Fleming'], 'Il a utilisé le pus de la vaccine, maladie bénigne de la vache.'),
        Q('Quelle maladie a été déclarée éradiquée de la planète en 1980 grâce à la vaccination ?', ['La variole', 'Le paludisme', 'La rougeole', 'La tuberculose'], 'C\'est la seule maladie humaine éradiquée à ce jour.'),
        Q('Que signifie PEV ?', ['Programme élargi de vaccination', 'Plan d\'éducation à la vie', 'Prévention des épidémies virales', 'Projet d\'eau et de village'], 'Il organise la vaccination des enfants contre les principales maladies évitables.'),
        Q('Pourquoi fait-on des rappels de vaccin ?', ['Pour entretenir la mémoire immunitaire', 'Parce que le premier vaccin était faux', 'Pour soigner une maladie déjà déclarée', 'Pour changer de groupe sanguin'], 'Sans rappel, la protection diminue avec le temps pour certains vaccins.'),
        Q('Quel document permet de suivre les vaccinations d\'un enfant ?', ['Le carnet de vaccination (carnet de santé)', 'L\'acte de naissance', 'Le bulletin scolaire', 'La carte d\'identité'], 'Il faut le présenter à chaque séance de vaccination.'),
        Q('Pourquoi vacciner le plus grand nombre d\'enfants protège-t-il aussi ceux qui ne sont pas vaccinés ?', ['Le microbe circule moins dans la population', 'Le vaccin se transmet par l\'air', 'Les vaccinés fabriquent des médicaments', 'Cela n\'a aucun effet sur les autres'], 'On parle d\'immunité collective.'),
        Q('Pourquoi vaccine-t-on les femmes enceintes contre le tétanos ?', ['Pour protéger la mère et le nouveau-né du tétanos', 'Pour éviter le paludisme', 'Pour que le bébé ait des cheveux', 'Pour éviter les vomissements'], 'Les anticorps de la mère passent au fœtus par le placenta.'),
        Q('Quelle est la différence entre vaccin et sérum ?', ['Le vaccin prévient et protège longtemps ; le sérum soigne vite mais brièvement', 'Le sérum protège toute la vie', 'Le vaccin contient des anticorps tout faits', 'Il n\'y a aucune différence'], 'Le vaccin fait produire ses propres anticorps et des cellules mémoire.'),
        Q('Un vaccin peut-il guérir une maladie déjà déclarée ?', ['Non, il sert surtout à prévenir', 'Oui, en quelques minutes', 'Oui, toujours', 'Oui, s\'il est injecté deux fois'], 'La réponse immunitaire déclenchée par le vaccin met du temps à s\'installer.'),
        Q('Quel est le rôle des cellules mémoire formées après une vaccination ?', ['Permettre une réponse rapide et forte lors d\'un contact avec le vrai microbe', 'Produire des globules rouges', 'Fabriquer le vaccin', 'Transporter le dioxygène'], 'La maladie n\'a alors pas le temps de se développer.'),
      ],
    },
    {
      class: 'f4', file: 'geologie-les-roches', id: 4008, topic: 'Géologie: Les roches',
      questions: [
        ...facts(408, ROCHES, [{ q: (r) => `À quelle catégorie appartient ${r.r} ?`, key: 't' }]),
        Q('Quels minéraux trouve-t-on dans le granite ?', ['Le quartz, le feldspath et le mica', 'Le calcaire et l\'argile', 'Le sel et le sucre', 'Le fer et l\'or uniquement'], 'Le quartz est transparent et dur, le mica brillant en paillettes.'),
        Q('Pourquoi le granite a-t-il de gros cristaux visibles à l\'œil nu ?', ['Le magma a refroidi très lentement en profondeur', 'Il s\'est formé au fond de la mer', 'Il a refroidi en quelques secondes', 'Il a été chauffé au soleil'], 'Le refroidissement lent laisse le temps aux cristaux de grandir.'),
        Q('Comment se forment les roches sédimentaires ?', ['Par dépôt et tassement de débris au fond des mers, des lacs ou des rivières', 'Par refroidissement d\'un magma', 'Par fusion du granite', 'Par la chute de météorites'], 'Elles se disposent en couches appelées strates.'),
        Q('Dans quelle catégorie de roches trouve-t-on le plus souvent des fossiles ?', ['Les roches sédimentaires', 'Les roches plutoniques', 'Les roches volcaniques', 'Aucune roche'], 'Les restes d\'êtres vivants sont enfouis dans les sédiments.'),
        Q('Qu\'est-ce qui transforme une roche en roche métamorphique ?', ['Une forte chaleur et une forte pression, sans fusion complète', 'La pluie', 'Le vent', 'Les racines des plantes'], 'Le calcaire devient marbre, l\'argile devient schiste.'),
        Q('Comment appelle-t-on les couches successives d\'une roche sédimentaire ?', ['Les strates', 'Les cristaux', 'Les filons', 'Les laves'], 'Normalement, la couche du dessous est la plus ancienne.'),
        Q('Quelle roche plutonique claire et dure, formée de quartz, de feldspath et de mica, est très utilisée comme pierre de construction ?', ['Le granite', 'Le calcaire', 'L\'argile', 'Le sel gemme'], 'Ses gros cristaux sont visibles à l\'œil nu.'),
        Q('Quelle roche sert à fabriquer les briques et les poteries ?', ['L\'argile', 'Le granite', 'Le basalte', 'Le marbre'], 'Mouillée, elle se façonne ; cuite, elle durcit.'),
      ],
    },
    {
      class: 'f4', file: 'geologie-le-volcanisme-et-le-mont-cameroun', id: 4009, topic: 'Géologie: Le volcanisme et le mont Cameroun',
      questions: [
        ...glossary(409, [
          ['le magma', 'la roche fondue contenant des gaz, située en profondeur', 'Quand il arrive en surface, on l\'appelle lave.'],
          ['la lave', 'la roche fondue émise en surface par un volcan', 'En refroidissant, elle donne des roches volcaniques comme le basalte.'],
          ['le cratère', 'la dépression située au sommet d\'un volcan, par où sortent les produits volcaniques', 'Il est au débouché de la cheminée.'],
          ['la cheminée', 'le conduit par lequel le magma monte jusqu\'à la surface', 'Elle relie la chambre magmatique au cratère.'],
          ['la chambre magmatique', 'le réservoir de magma situé sous le volcan', 'Elle alimente les éruptions.'],
        ]),
        Q('Quelle est l\'altitude approximative du mont Cameroun ?', ['Environ 4 000 m', 'Environ 1 000 m', 'Environ 8 800 m', 'Environ 2 000 m'], 'C\'est le point culminant du Cameroun, dans la région du Sud-Ouest, près de Buea.'),
        Q('En quelles années le mont Cameroun a-t-il connu deux éruptions à un an d\'intervalle, avec des coulées de lave sur ses flancs ?', ['1999 et 2000', '1960 et 1961', '1884 et 1914', 'Il n\'est jamais entré en éruption'], 'Des coulées de lave sont alors descendues sur ses flancs.'),
        Q('Quel type d\'éruption caractérise surtout le mont Cameroun ?', ['Effusive, avec des coulées de lave fluide basaltique', 'Explosive, avec des laves très visqueuses', 'Aucune éruption connue', 'Des éruptions de boue froide uniquement'], 'Ses laves sont des basaltes fluides.'),
        Q('Quelle catastrophe s\'est produite au lac Nyos en août 1986 ?', ['Un dégagement massif de dioxyde de carbone qui a asphyxié plus d\'un millier de personnes', 'Une éruption de lave qui a recouvert des villages', 'Un tsunami', 'Un glissement de terrain dû à la pluie'], 'Le gaz, plus lourd que l\'air, a envahi les vallées voisines.'),
        Q('Pourquoi les sols volcaniques de la région de l\'Ouest sont-ils très cultivés ?', ['Ils sont riches en sels minéraux et très fertiles', 'Ils sont toujours secs', 'Ils ne contiennent pas d\'eau', 'Ils sont faits de sable pur'], 'L\'altération des roches volcaniques libère des éléments nutritifs.'),
        Q('Que sont les lacs Barombi Mbo et les lacs du Manengouba ?', ['Des lacs de cratère d\'origine volcanique', 'Des lacs artificiels de barrage', 'Des lagunes marines', 'Des lacs glaciaires'], 'Ils occupent des cratères anciens.'),
        Q('Quels produits solides un volcan peut-il projeter ?', ['Des bombes, des lapilli et des cendres', 'Des fossiles', 'Des graines', 'Des cristaux de sel'], 'Ils sont classés selon leur taille.'),
        Q('Quel instrument enregistre les secousses du sol ?', ['Le sismographe', 'Le baromètre', 'Le thermomètre', 'Le pluviomètre'], 'Les volcans actifs sont surveillés par des sismographes.'),
        Q('Quelle roche volcanique sombre forme la plupart des coulées du mont Cameroun ?', ['Le basalte', 'Le granite', 'Le calcaire', 'Le marbre'], 'Le basalte est une roche volcanique à très petits cristaux.'),
        Q('Quel conseil faut-il suivre en cas d\'éruption annoncée ?', ['Suivre les consignes des autorités et s\'éloigner des coulées', 'S\'approcher pour photographier la lave', 'Se cacher dans un fond de vallée', 'Rester dans sa maison quoi qu\'il arrive'], 'Les gaz et les coulées peuvent être mortels.'),
      ],
    },
    {
      class: 'f4', file: 'geologie-les-seismes', id: 4010, topic: 'Géologie: Les séismes',
      questions: [
        Q('Qu\'est-ce qu\'un séisme ?', ['Une série de secousses du sol due à une rupture brutale des roches en profondeur', 'Une éruption de lave', 'Une forte pluie', 'Un glissement de sable dû au vent'], 'On l\'appelle aussi tremblement de terre.'),
        Q('Comment appelle-t-on le point, en profondeur, où naît un séisme ?', ['Le foyer (hypocentre)', 'L\'épicentre', 'Le cratère', 'La cheminée'], 'L\'épicentre est le point de la surface situé juste au-dessus.'),
        Q('Où les secousses d\'un séisme sont-elles généralement les plus fortes ?', ['À l\'épicentre', 'Très loin de l\'épicentre', 'Au fond des océans seulement', 'Au sommet des volcans'], 'L\'intensité diminue en s\'éloignant de l\'épicentre.'),
        Q('Quelle échelle mesure l\'énergie libérée par un séisme (magnitude) ?', ['L\'échelle de Richter', 'L\'échelle de Celsius', 'L\'échelle de Beaufort', 'L\'échelle des pH'], 'L\'échelle de Beaufort mesure la force du vent.'),
        Q('Comment appelle-t-on la cassure des roches le long de laquelle les blocs glissent lors d\'un séisme ?', ['Une faille', 'Une strate', 'Un cratère', 'Un filon de quartz'], 'Les roches accumulent des contraintes puis cèdent brusquement.'),
        Q('Comment appelle-t-on les vibrations qui se propagent depuis le foyer d\'un séisme ?', ['Les ondes sismiques', 'Les ondes radio', 'Les marées', 'Les courants marins'], 'Les sismographes les enregistrent.'),
        Q('Comment appelle-t-on la vague géante provoquée par un séisme sous la mer ?', ['Un tsunami', 'Une marée basse', 'Une crue', 'Un cyclone'], 'Elle peut ravager les côtes.'),
        Q('Quelle attitude adopter à l\'intérieur d\'un bâtiment pendant un séisme ?', ['S\'abriter sous une table solide, loin des fenêtres', 'Prendre l\'ascenseur', 'Se placer près des vitres', 'Courir dans les escaliers pendant les secousses'], 'Après les secousses, on sort calmement vers un espace dégagé.'),
        Q('Où se produisent la plupart des séismes de la planète ?', ['Le long des limites des plaques lithosphériques', 'Au centre des continents stables', 'Uniquement dans les déserts', 'Au hasard, partout également'], 'Les zones sismiques dessinent les contours des plaques.'),
        Q('Quelle mesure réduit les victimes des séismes dans les régions à risque ?', ['Construire des bâtiments parasismiques', 'Construire des maisons plus hautes', 'Interdire les sismographes', 'Boucher les failles avec du ciment'], 'Ces constructions résistent mieux aux secousses.'),
        Q('Pourquoi une éruption volcanique est-elle souvent précédée de petits séismes ?', ['La montée du magma fracture les roches', 'La pluie fait trembler le sol', 'Les animaux s\'agitent', 'Le vent souffle plus fort'], 'Leur surveillance aide à prévoir les éruptions.'),
        Q('Que représente la magnitude d\'un séisme ?', ['L\'énergie libérée au foyer', 'Le nombre de victimes', 'La durée de la secousse seulement', 'La profondeur de la faille'], 'Les dégâts observés en surface mesurent l\'intensité, qui est autre chose.'),
      ],
    },
  ];
}
