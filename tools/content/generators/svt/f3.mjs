// SVT Quatrième: la nutrition chez l'Homme, la circulation sanguine,
// l'hygiène (paludisme, choléra, VIH/SIDA), la reproduction humaine,
// l'excrétion. Reviewed fact tables and hand-written questions (choice a is the key).
import { facts, glossary, rng, cap } from './_engine.mjs';
import { du } from './_sante.mjs';

export const subject = 'SVT';
const Q = (question, answers, explanation) => ({ question, answers, explanation });

// Foods clearly rich in one kind of nutrient (kept to unambiguous cases).
const RICHE = [
  ['en amidon (glucides)', ['le manioc', "l'igname", 'le riz', 'le plantain'], 'Les féculents sont des aliments énergétiques riches en amidon.'],
  ['en lipides', ["l'huile de palme", 'le beurre', "l'huile d'arachide"], 'Les huiles et les graisses sont les aliments les plus énergétiques.'],
  ['en protéines', ['le poisson', 'la viande', "l'œuf"], 'Les protéines sont des aliments de construction (bâtisseurs).'],
  ['en vitamine C', ["l'orange", 'la goyave', 'le citron'], 'Les fruits frais sont riches en vitamine C.'],
];
function riche(seed) {
  const r = rng(seed);
  const qs = [];
  RICHE.forEach(([what, foods, note], i) => {
    const others = RICHE.filter((_, j) => j !== i).map((x) => x[1]);
    foods.forEach((f, k) => {
      const wrong = others.map((list) => list[(k + i) % list.length]);
      qs.push(Q(`Lequel de ces aliments est le plus riche ${what} ?`, [f, ...wrong].map(cap), note));
    });
  });
  // Keep each text once: one question per group, but with the other foods used in a second form.
  const seen = new Set();
  return qs.map((q, i) => {
    let t = q.question;
    if (seen.has(t)) t = t.replace('Lequel de ces aliments', 'Parmi ces aliments, lequel');
    if (seen.has(t)) t = t.replace('Parmi ces aliments, lequel', 'Quel aliment, parmi ceux-ci,');
    if (seen.has(t)) t = t.replace('Quel aliment, parmi ceux-ci,', 'Quel aliment de cette liste');
    seen.add(t);
    return { ...q, question: t };
  });
}

const CARENCES = [
  { m: 'le kwashiorkor', c: 'un manque de protéines', n: 'Il touche surtout le jeune enfant sevré nourri presque uniquement de féculents : œdèmes, cheveux décolorés.' },
  { m: 'le marasme', c: 'un manque global de nourriture (d\'énergie)', n: 'L\'enfant est très maigre, « la peau sur les os ».' },
  { m: 'le goitre', c: 'un manque d\'iode', n: 'La glande thyroïde grossit ; le sel iodé le prévient.' },
  { m: 'le scorbut', c: 'un manque de vitamine C', n: 'Les gencives saignent ; les fruits frais le préviennent.' },
  { m: 'le rachitisme', c: 'un manque de vitamine D', n: 'Les os de l\'enfant se déforment faute de calcium bien fixé.' },
  { m: 'l\'anémie ferriprive', c: 'un manque de fer', n: 'Le fer est nécessaire à la fabrication de l\'hémoglobine.' },
  { m: 'la cécité nocturne', c: 'un manque de vitamine A', n: 'La vitamine A est nécessaire à la vision en faible lumière.' },
  { m: 'le béribéri', c: 'un manque de vitamine B1', n: 'Il a été observé chez des populations nourries de riz décortiqué.' },
];

export function topics() {
  return [
    {
      class: 'f3', file: 'nutrition-les-aliments-et-les-nutriments', id: 3001, topic: 'Nutrition: Les aliments et les nutriments',
      questions: [
        ...riche(301),
        Q('Quel réactif met en évidence l\'amidon dans un aliment ?', ['L\'eau iodée (coloration bleu-noir)', 'La liqueur de Fehling', 'L\'eau de chaux', 'Le nitrate d\'argent'], 'L\'eau iodée, jaune-orangé, devient bleu-noir au contact de l\'amidon.'),
        Q('Quel test met en évidence le glucose dans un aliment ?', ['La liqueur de Fehling chauffée donne un précipité rouge brique', 'L\'eau iodée devient bleu-noir', 'Le papier devient translucide', 'L\'eau de chaux se trouble'], 'Le glucose est un sucre réducteur.'),
        Q('Comment met-on en évidence les lipides d\'un aliment ?', ['Frotté sur du papier, il laisse une tache translucide qui ne sèche pas', 'Il bleuit l\'eau iodée', 'Il trouble l\'eau de chaux', 'Il rougit la liqueur de Fehling'], 'Une tache d\'eau, elle, disparaît en séchant.'),
        Q('Quel est le rôle principal des protéines dans l\'organisme ?', ['Construire et réparer les tissus (rôle bâtisseur)', 'Fournir l\'essentiel de l\'énergie', 'Donner la couleur au sang', 'Protéger du froid'], 'Elles sont indispensables à la croissance.'),
        Q('Quel nutriment fournit le plus d\'énergie par gramme ?', ['Les lipides', 'Les glucides', 'Les protéines', 'L\'eau'], 'Environ 38 kJ par gramme de lipides contre environ 17 kJ pour les glucides et les protéines.'),
        Q('Quel rôle jouent surtout les vitamines et les sels minéraux ?', ['Un rôle de protection et de bon fonctionnement de l\'organisme', 'Un rôle de réserve d\'énergie', 'Un rôle de transport du dioxygène', 'Aucun rôle'], 'Ils sont nécessaires en petites quantités.'),
        Q('Quel sel minéral, abondant dans le lait, est nécessaire à la solidité des os et des dents ?', ['Le calcium', 'Le fer', 'L\'iode', 'Le sodium'], 'La vitamine D aide à fixer le calcium.'),
        Q('Quelle substance représente environ 60 % de la masse du corps humain ?', ['L\'eau', 'Les lipides', 'Les protéines', 'Le calcium'], 'C\'est pourquoi il faut boire chaque jour.'),
        Q('Comment appelle-t-on les substances contenues dans les aliments et utilisables par l\'organisme ?', ['Les nutriments', 'Les déchets', 'Les enzymes', 'Les hormones'], 'Glucides, lipides, protides, vitamines, sels minéraux et eau.'),
        Q('Pourquoi dit-on que le lait est un aliment presque complet ?', ['Il contient des glucides, des lipides, des protides, des sels minéraux, des vitamines et de l\'eau', 'Il ne contient que de l\'eau', 'Il contient uniquement du calcium', 'Il remplace tous les médicaments'], 'Il lui manque toutefois du fer en quantité suffisante.'),
      ],
    },
    {
      class: 'f3', file: 'nutrition-la-digestion-et-l-absorption', id: 3002, topic: "Nutrition: La digestion et l'absorption",
      questions: [
        ...facts(302, [
          { e: 'l\'amylase salivaire', s: 'l\'amidon', p: 'le maltose', o: 'la bouche' },
          { e: 'la pepsine', s: 'les protéines', p: 'des peptides', o: 'l\'estomac' },
          { e: 'la lipase pancréatique', s: 'les lipides', p: 'des acides gras et du glycérol', o: 'l\'intestin grêle' },
        ], [
          { q: (r) => `Sur quel aliment agit ${r.e} ?`, key: 's', note: (r) => `${r.e.charAt(0).toUpperCase() + r.e.slice(1)} agit dans ${r.o} : elle transforme ${r.s} en ${r.p}.` },
          { q: (r) => `Dans quel organe agit ${r.e} ?`, key: 'o', note: (r) => `${r.e.charAt(0).toUpperCase() + r.e.slice(1)} agit dans ${r.o}.` },
        ]),
        ...glossary(3021, [
          ['une enzyme', 'une protéine qui accélère la transformation d\'un aliment précis sans être elle-même détruite', 'Les enzymes digestives sont contenues dans les sucs digestifs.'],
          ['l\'absorption intestinale', 'le passage des nutriments de l\'intestin grêle vers le sang et la lymphe', 'Elle se fait à travers les villosités.'],
          ['la digestion mécanique', 'le découpage et le brassage des aliments par les dents et les muscles du tube digestif', 'Elle facilite l\'action des enzymes.'],
          ['la digestion chimique', 'la transformation des aliments en nutriments par les enzymes des sucs digestifs', 'Les grosses molécules deviennent de petites molécules absorbables.'],
        ]),
        Q('En quel nutriment l\'amidon est-il finalement transformé ?', ['En glucose', 'En acides aminés', 'En acides gras', 'En glycérol'], 'Le glucose passe dans le sang au niveau de l\'intestin grêle.'),
        Q('En quels nutriments les protéines sont-elles finalement transformées ?', ['En acides aminés', 'En glucose', 'En acides gras', 'En maltose'], 'Les acides aminés servent à fabriquer les protéines de l\'organisme.'),
        Q('Quel est le rôle de la bile, qui ne contient pas d\'enzyme ?', ['Émulsionner les graisses en fines gouttelettes', 'Digérer l\'amidon', 'Digérer les protéines', 'Absorber l\'eau'], 'Les fines gouttelettes sont plus vite attaquées par la lipase.'),
        Q('Dans un tube à essai, on mélange de l\'empois d\'amidon et de la salive à 37 °C. Au bout de 15 minutes, l\'eau iodée ne bleuit plus. Pourquoi ?', ['L\'amidon a été transformé par l\'amylase de la salive', 'L\'amidon s\'est évaporé', 'La salive a coloré l\'eau iodée', 'La chaleur a détruit l\'eau iodée'], 'Un tube témoin sans salive reste bleu-noir.'),
        Q('La même expérience est faite avec de la salive bouillie. Que se passe-t-il ?', ['L\'amidon n\'est pas digéré : l\'enzyme a été détruite par la chaleur', 'L\'amidon est digéré plus vite', 'Il se forme des acides aminés', 'L\'eau iodée devient rouge'], 'Les enzymes sont des protéines détruites par l\'ébullition.'),
        Q('À quelle température les enzymes digestives humaines agissent-elles le mieux ?', ['Vers 37 °C', 'Vers 0 °C', 'Vers 100 °C', 'Vers 70 °C'], 'C\'est la température du corps.'),
        Q('Quel caractère de l\'intestin grêle favorise l\'absorption ?', ['Sa grande surface due aux replis et aux villosités', 'Sa paroi épaisse et imperméable', 'Sa couleur', 'Son contenu acide'], 'Les villosités sont parcourues de nombreux capillaires sanguins.'),
        Q('Quel est le pH du contenu de l\'estomac ?', ['Acide', 'Neutre', 'Basique', 'Il n\'a pas de pH'], 'L\'acide chlorhydrique du suc gastrique tue aussi beaucoup de microbes.'),
        Q('Lequel de ces nutriments n\'a pas besoin d\'être digéré pour passer dans le sang ?', ['Le glucose', 'L\'amidon', 'Les protéines', 'Les lipides'], 'Le glucose est déjà une petite molécule.'),
      ],
    },
    {
      class: 'f3', file: 'nutrition-ration-alimentaire-et-maladies-nutritionnelles', id: 3003, topic: 'Nutrition: Ration alimentaire et maladies nutritionnelles',
      questions: [
        ...facts(303, CARENCES, [
          { q: (r) => `Quelle est la cause de ${r.m} ?`.replace('de le ', 'du '), key: 'c', note: (r) => r.n, alsoRight: (r) => (r.m === 'le kwashiorkor' ? [CARENCES[1].c] : r.m === 'le marasme' ? [CARENCES[0].c] : []) },
          { q: (r) => `Quelle maladie est due à ${r.c} ?`, key: 'm', note: (r) => r.n, alsoRight: (r) => (r.m === 'le kwashiorkor' ? ['le marasme'] : r.m === 'le marasme' ? ['le kwashiorkor'] : []) },
        ]),
        Q('Qu\'appelle-t-on la ration alimentaire ?', ['La quantité et la qualité des aliments nécessaires à une personne en une journée', 'Un repas pris à midi', 'Le prix des aliments', 'Un aliment riche en sucre'], 'Elle varie selon l\'âge, le sexe, l\'activité et l\'état (grossesse, maladie).'),
        Q('Pourquoi la ration d\'un maçon est-elle plus importante que celle d\'un employé de bureau ?', ['Son activité physique dépense plus d\'énergie', 'Il est toujours plus âgé', 'Il mange plus vite', 'Il boit moins d\'eau'], 'La dépense d\'énergie augmente avec l\'effort musculaire.'),
        Q('Pourquoi une femme enceinte a-t-elle des besoins alimentaires accrus ?', ['Elle doit aussi assurer la croissance de son fœtus', 'Elle dépense moins d\'énergie', 'Elle ne digère plus', 'Elle a perdu l\'appétit'], 'Elle a notamment besoin de plus de protéines, de fer et de calcium.'),
        Q('Qu\'est-ce que l\'obésité ?', ['Un excès de masse grasse dû à des apports supérieurs aux dépenses', 'Un manque de protéines', 'Une maladie due à un microbe', 'Un manque de vitamines'], 'Elle favorise le diabète et l\'hypertension.'),
        Q('Quel repas est le plus équilibré ?', ['Riz, poisson, légumes verts et fruit', 'Beignets et soda', 'Manioc seul', 'Viande grasse seule'], 'Il associe aliments énergétiques, bâtisseurs et protecteurs.'),
        Q('Pourquoi faut-il consommer des fruits et des légumes frais chaque jour ?', ['Ils apportent des vitamines, des sels minéraux et des fibres', 'Ils apportent beaucoup de graisses', 'Ils remplacent l\'eau', 'Ils contiennent surtout des protéines'], 'Certaines vitamines, comme la vitamine C, sont détruites par une cuisson prolongée.'),
        Q('Comment appelle-t-on un état dû à une alimentation insuffisante ou déséquilibrée ?', ['La malnutrition', 'La digestion', 'L\'excrétion', 'La respiration'], 'Elle comprend la sous-alimentation et les carences.'),
        Q('Quel est l\'intérêt de l\'allaitement maternel pour le nourrisson ?', ['Le lait maternel est adapté à ses besoins et lui transmet des anticorps', 'Il contient beaucoup de fer et de fibres', 'Il remplace les vaccins', 'Il n\'a aucun intérêt particulier'], 'L\'allaitement exclusif est recommandé pendant les six premiers mois.'),
        Q('Pourquoi un excès de sel dans l\'alimentation est-il déconseillé ?', ['Il favorise l\'hypertension artérielle', 'Il provoque le kwashiorkor', 'Il provoque le scorbut', 'Il détruit les vitamines'], 'Le sel augmente la pression du sang dans les artères.'),
      ],
    },
    {
      class: 'f3', file: 'circulation-le-sang-et-ses-constituants', id: 3004, topic: 'Circulation: Le sang et ses constituants',
      questions: [
        ...facts(304, [
          { e: 'les globules rouges (hématies)', r: 'le transport du dioxygène', n: 'Ils contiennent l\'hémoglobine, qui fixe le dioxygène.' },
          { e: 'les globules blancs (leucocytes)', r: 'la défense de l\'organisme contre les microbes', n: 'Certains phagocytent les microbes, d\'autres produisent des anticorps.' },
          { e: 'les plaquettes', r: 'la coagulation du sang', n: 'Elles arrêtent les saignements en formant un caillot.' },
          { e: 'le plasma', r: 'le transport des nutriments, des déchets et des hormones', n: 'C\'est la partie liquide du sang, formée surtout d\'eau.' },
        ], [
          { q: (r) => `Quel est le rôle principal ${du(r.e)} ?`, key: 'r', alsoRight: (r) => (r.e === 'le plasma' ? ['la coagulation du sang'] : []) },
          { q: (r) => `Quel constituant du sang assure ${r.r} ?`, key: 'e', alsoRight: (r) => (r.e === 'les plaquettes' ? ['le plasma'] : []) },
        ]),
        Q('Quel pigment rouge des hématies fixe le dioxygène ?', ['L\'hémoglobine', 'La chlorophylle', 'La mélanine', 'La bile'], 'L\'hémoglobine contient du fer.'),
        Q('Quel est le volume de sang d\'un adulte ?', ['Environ 5 litres', 'Environ 1 litre', 'Environ 15 litres', 'Environ 50 litres'], 'Un don de sang prélève environ un dixième de ce volume.'),
        Q('Quels sont les constituants du sang visibles au microscope ?', ['Les globules rouges, les globules blancs et les plaquettes', 'Les neurones et les muscles', 'Les villosités', 'Les spermatozoïdes'], 'Ils baignent dans un liquide, le plasma.'),
        Q('Quelles cellules du sang sont les plus nombreuses ?', ['Les globules rouges', 'Les globules blancs', 'Les plaquettes', 'Les cellules nerveuses'], 'Il y en a environ 4 à 5 millions par mm³ de sang.'),
        Q('Comment appelle-t-on un manque de globules rouges ou d\'hémoglobine dans le sang ?', ['L\'anémie', 'La leucémie', 'L\'hémophilie', 'L\'hypertension'], 'Le paludisme et le manque de fer sont des causes fréquentes d\'anémie.'),
        Q('Quelle personne peut donner son sang à toutes les autres (donneur universel) ?', ['Une personne de groupe O rhésus négatif', 'Une personne de groupe AB rhésus positif', 'Une personne de groupe A', 'Une personne de groupe B'], 'Ses hématies ne portent ni antigène A, ni B, ni rhésus.'),
        Q('Quelle personne peut recevoir le sang de tous les groupes (receveur universel) ?', ['Une personne de groupe AB rhésus positif', 'Une personne de groupe O rhésus négatif', 'Une personne de groupe A', 'Une personne de groupe O rhésus positif'], 'Son plasma ne contient ni anticorps anti-A, ni anti-B.'),
        Q('Quelle maladie héréditaire empêche le sang de bien coaguler ?', ['L\'hémophilie', 'L\'anémie', 'Le paludisme', 'Le diabète'], 'Une petite blessure peut entraîner un saignement prolongé.'),
        Q('Quelle protéine forme le réseau du caillot lors de la coagulation ?', ['La fibrine', 'L\'hémoglobine', 'L\'insuline', 'La kératine'], 'Les globules rouges sont piégés dans ce réseau.'),
      ],
    },
    {
      class: 'f3', file: 'circulation-le-coeur-et-les-vaisseaux-sanguins', id: 3005, topic: 'Circulation: Le cœur et les vaisseaux sanguins',
      questions: [
        ...glossary(305, [
          ['les artères', 'les vaisseaux qui conduisent le sang du cœur vers les organes', 'Leur paroi est épaisse et élastique.'],
          ['les veines', 'les vaisseaux qui ramènent le sang des organes vers le cœur', 'Elles possèdent des valvules qui empêchent le retour du sang.'],
          ['les capillaires', 'les vaisseaux très fins où se font les échanges entre le sang et les cellules', 'Leur paroi est formée d\'une seule couche de cellules.'],
          ['les valvules', 'les replis qui obligent le sang à circuler dans un seul sens', 'On en trouve dans le cœur et dans les veines.'],
          ['le pouls', 'le battement des artères que l\'on sent au poignet à chaque contraction du cœur', 'Il permet de compter la fréquence cardiaque.'],
        ]),
        Q('Combien de cavités le cœur humain compte-t-il ?', ['Quatre : deux oreillettes et deux ventricules', 'Deux : une oreillette et un ventricule', 'Trois', 'Six'], 'Le cœur droit et le cœur gauche ne communiquent pas entre eux.'),
        Q('Quelle cavité du cœur a la paroi la plus épaisse ?', ['Le ventricule gauche', 'L\'oreillette droite', 'L\'oreillette gauche', 'Le ventricule droit'], 'Il propulse le sang dans tout le corps.'),
        Q('Quelle artère part du ventricule gauche ?', ['L\'aorte', 'L\'artère pulmonaire', 'La veine cave', 'La veine pulmonaire'], 'L\'aorte distribue le sang riche en dioxygène à tout le corps.'),
        Q('Quelle artère part du ventricule droit ?', ['L\'artère pulmonaire', 'L\'aorte', 'La veine cave inférieure', 'L\'artère rénale'], 'Elle conduit le sang pauvre en dioxygène vers les poumons.'),
        Q('Dans quelle cavité du cœur arrivent les veines caves ?', ['L\'oreillette droite', 'L\'oreillette gauche', 'Le ventricule gauche', 'Le ventricule droit'], 'Elles ramènent le sang pauvre en dioxygène de tout le corps.'),
        Q('Dans quelle cavité du cœur arrivent les veines pulmonaires ?', ['L\'oreillette gauche', 'L\'oreillette droite', 'Le ventricule droit', 'Le ventricule gauche'], 'Elles ramènent le sang riche en dioxygène des poumons.'),
        Q('Quelle est la fréquence cardiaque normale d\'un adulte au repos ?', ['Environ 70 battements par minute', 'Environ 10 battements par minute', 'Environ 200 battements par minute', 'Environ 1 battement par minute'], 'Elle augmente pendant l\'effort.'),
        Q('Quel savant anglais a décrit la circulation du sang en 1628 ?', ['William Harvey', 'Louis Pasteur', 'Gregor Mendel', 'Robert Hooke'], 'Il a montré que le sang circule en circuit fermé, propulsé par le cœur.'),
        Q('De quoi le cœur est-il principalement constitué ?', ['D\'un muscle, le myocarde', 'D\'os', 'De graisse', 'De cartilage'], 'Ce muscle se contracte sans arrêt toute la vie.'),
        Q('Quel appareil mesure la pression du sang dans les artères ?', ['Le tensiomètre', 'Le thermomètre', 'Le microscope', 'Le stéthoscope seul'], 'On parle de tension artérielle.'),
        Q('Quel vaisseau ramène au cœur le sang de la partie inférieure du corps ?', ['La veine cave inférieure', 'L\'aorte', 'L\'artère pulmonaire', 'La veine pulmonaire'], 'La veine cave supérieure ramène le sang de la tête et des bras.'),
        Q('Comment appelle-t-on la phase de contraction du cœur ?', ['La systole', 'La diastole', 'La pause', 'La respiration'], 'Le relâchement du cœur s\'appelle la diastole.'),
        Q('Comment appelle-t-on la phase de relâchement du cœur, pendant laquelle ses cavités se remplissent ?', ['La diastole', 'La systole', 'L\'éjection', 'La coagulation'], 'La contraction s\'appelle la systole.'),
        Q('Quel instrument permet au médecin d\'écouter les bruits du cœur ?', ['Le stéthoscope', 'Le thermomètre', 'Le microscope', 'La balance'], 'Les bruits du cœur sont dus à la fermeture des valvules.'),
        Q('Quelles artères nourrissent le muscle du cœur lui-même ?', ['Les artères coronaires', 'Les artères pulmonaires', 'Les artères rénales', 'Les veines caves'], 'Leur obstruction provoque un infarctus.'),
        Q('Pourquoi les veines des jambes possèdent-elles des valvules ?', ['Pour empêcher le sang de redescendre vers les pieds', 'Pour accélérer le cœur', 'Pour filtrer le sang', 'Pour fabriquer des globules rouges'], 'Le sang remonte vers le cœur malgré la pesanteur.'),
        Q('Où peut-on facilement sentir le pouls ?', ['Au poignet ou sur le côté du cou', 'Sur le genou', 'Sur l\'ongle', 'Dans les cheveux'], 'Une artère y passe près de la peau, sur un plan dur.'),
        Q('Pourquoi la fréquence cardiaque augmente-t-elle pendant un effort ?', ['Les muscles ont besoin de plus de dioxygène et de nutriments', 'Le sang devient plus froid', 'Le cœur se repose', 'Les poumons cessent de fonctionner'], 'Le débit de sang vers les muscles augmente.'),
      ],
    },
    {
      class: 'f3', file: 'circulation-la-circulation-sanguine-et-son-hygiene', id: 3006, topic: 'Circulation: La circulation sanguine et son hygiène',
      questions: [
        Q('Quel est le trajet de la petite circulation (circulation pulmonaire) ?', ['Ventricule droit → artère pulmonaire → poumons → veines pulmonaires → oreillette gauche', 'Ventricule gauche → aorte → organes → veines caves → oreillette droite', 'Oreillette droite → aorte → poumons → ventricule gauche', 'Poumons → aorte → veines caves → ventricule droit'], 'Dans les poumons, le sang se charge en dioxygène et rejette du dioxyde de carbone.'),
        Q('Quel est le trajet de la grande circulation (circulation générale) ?', ['Ventricule gauche → aorte → organes → veines caves → oreillette droite', 'Ventricule droit → artère pulmonaire → poumons → oreillette gauche', 'Oreillette gauche → veines caves → organes → aorte', 'Ventricule gauche → veines pulmonaires → poumons'], 'Elle apporte dioxygène et nutriments à tous les organes.'),
        Q('Quel sang circule dans l\'aorte ?', ['Du sang riche en dioxygène', 'Du sang pauvre en dioxygène', 'Du sang sans globules rouges', 'De la lymphe'], 'Il vient des poumons en passant par le cœur gauche.'),
        Q('Quel sang circule dans l\'artère pulmonaire ?', ['Du sang pauvre en dioxygène et riche en dioxyde de carbone', 'Du sang riche en dioxygène', 'Du sang riche en nutriments venant de l\'intestin', 'De l\'urine'], 'C\'est une artère, mais elle conduit le sang vers les poumons.'),
        Q('Pourquoi dit-on que la circulation sanguine de l\'Homme est double ?', ['Le sang passe deux fois par le cœur à chaque tour complet', 'L\'Homme a deux cœurs', 'Le sang circule dans deux sens dans un même vaisseau', 'Il y a deux sortes de sang'], 'Une fois par le cœur droit, une fois par le cœur gauche.'),
        Q('Où se font les échanges entre le sang et les cellules ?', ['Au niveau des capillaires', 'Dans l\'aorte', 'Dans les oreillettes', 'Dans les veines caves'], 'Le dioxygène et les nutriments passent dans le liquide qui baigne les cellules.'),
        Q('Quelle habitude protège le cœur et les vaisseaux ?', ['Pratiquer une activité physique régulière', 'Fumer', 'Manger très salé et très gras', 'Rester toujours assis'], 'Le tabac, le sel et les graisses abîment les artères.'),
        Q('Quel geste faut-il faire en premier face à une plaie qui saigne abondamment ?', ['Appuyer fortement sur la plaie avec un linge propre', 'Laver la plaie à l\'eau sale', 'Faire boire de l\'alcool au blessé', 'Laisser saigner sans rien faire'], 'La compression arrête la plupart des hémorragies en attendant les secours.'),
        Q('Qu\'est-ce que l\'hypertension artérielle ?', ['Une pression du sang trop élevée dans les artères', 'Un manque de globules rouges', 'Un cœur qui bat trop lentement', 'Une infection du sang'], 'Souvent silencieuse, elle peut provoquer un accident vasculaire cérébral.'),
        Q('Quel élément la lymphe ramène-t-elle vers le sang ?', ['Une partie du liquide qui baigne les cellules', 'Les globules rouges', 'L\'urine', 'La bile'], 'La lymphe circule dans les vaisseaux lymphatiques et passe par les ganglions.'),
      ],
    },
    {
      class: 'f3', file: 'hygiene-le-paludisme', id: 3007, topic: 'Hygiène: Le paludisme',
      questions: [
        Q('Quel est l\'agent responsable du paludisme ?', ['Un parasite, le plasmodium', 'Un virus', 'Une bactérie, le vibrion', 'Un ver intestinal'], 'Plasmodium falciparum est l\'espèce la plus dangereuse.'),
        Q('Quel moustique transmet le paludisme ?', ['L\'anophèle femelle', 'L\'anophèle mâle', 'Le culex mâle', 'La mouche tsé-tsé'], 'Seule la femelle pique pour prendre du sang, nécessaire à ses œufs.'),
        Q('Dans quels organes le plasmodium se multiplie-t-il chez l\'Homme ?', ['Dans le foie puis dans les globules rouges', 'Dans les poumons seulement', 'Dans l\'estomac', 'Dans les os'], 'L\'éclatement des globules rouges provoque les accès de fièvre.'),
        Q('Quel signe est typique d\'un accès de paludisme ?', ['Une forte fièvre avec frissons et sueurs', 'Une diarrhée en eau de riz', 'Une toux de plusieurs semaines', 'Une éruption de boutons sur tout le corps'], 'Il s\'accompagne souvent de maux de tête et de courbatures.'),
        Q('Pourquoi le paludisme provoque-t-il souvent une anémie ?', ['Le parasite détruit les globules rouges', 'Il empêche de manger', 'Il détruit les plaquettes seulement', 'Il fait perdre de l\'eau'], 'L\'anémie est surtout grave chez l\'enfant et la femme enceinte.'),
        Q('Quel est le moyen de protection le plus efficace contre les piqûres la nuit ?', ['Dormir sous une moustiquaire imprégnée d\'insecticide', 'Boire beaucoup d\'eau', 'Se laver les mains', 'Manger des fruits'], 'L\'anophèle pique surtout la nuit.'),
        Q('Pourquoi faut-il supprimer les eaux stagnantes autour des habitations ?', ['Les larves de moustiques s\'y développent', 'Elles attirent les serpents', 'Elles rendent l\'air trop sec', 'Elles contiennent le plasmodium'], 'Vieux pneus, boîtes et flaques sont des gîtes larvaires.'),
        Q('Comment confirme-t-on un paludisme ?', ['Par un test de diagnostic rapide ou l\'examen d\'une goutte de sang au microscope', 'Par une radiographie des poumons', 'Par l\'analyse des urines seulement', 'En prenant la température une seule fois'], 'La goutte épaisse permet de voir le parasite dans le sang.'),
        Q('Quels médicaments sont recommandés aujourd\'hui pour traiter le paludisme simple ?', ['Les combinaisons à base d\'artémisinine (CTA)', 'Les antibiotiques', 'Les vaccins', 'Les vitamines'], 'Il faut suivre le traitement complet, sur prescription.'),
        Q('Le paludisme peut-il se transmettre en serrant la main d\'un malade ?', ['Non, il est transmis par la piqûre d\'un moustique infecté', 'Oui, toujours', 'Oui, par la sueur', 'Oui, par la salive'], 'Il peut aussi, plus rarement, être transmis par une transfusion de sang infecté.'),
        Q('Quelles personnes sont les plus exposées aux formes graves du paludisme ?', ['Les jeunes enfants et les femmes enceintes', 'Les adultes en bonne santé', 'Les personnes âgées de 20 ans', 'Les sportifs'], 'Leurs défenses contre le parasite sont plus faibles.'),
        Q('Pourquoi l\'automédication contre le paludisme est-elle dangereuse ?', ['Elle favorise la résistance des parasites et retarde un traitement adapté', 'Elle guérit trop vite', 'Elle tue les moustiques', 'Elle rend le sang plus épais'], 'Une fièvre n\'est pas toujours un paludisme.'),
        Q('Où l\'anophèle pond-il ses œufs ?', ['À la surface de l\'eau', 'Dans le sable sec', 'Sur la peau humaine', 'Dans les feuilles des arbres'], 'Les larves et les nymphes vivent dans l\'eau.'),
        Q('Quel être vivant est l\'hôte où le plasmodium réalise sa reproduction sexuée ?', ['L\'anophèle', 'L\'Homme', 'La mouche', 'Le chien'], 'L\'Homme est l\'hôte où il se multiplie de façon asexuée.'),
      ],
    },
    {
      class: 'f3', file: 'hygiene-le-cholera-et-les-maladies-liees-a-l-eau', id: 3008, topic: "Hygiène: Le choléra et les maladies liées à l'eau",
      questions: [
        ...facts(308, [
          { m: 'le choléra', a: 'une bactérie, le vibrion cholérique', t: 'par l\'eau ou des aliments souillés par des selles' },
          { m: 'la fièvre typhoïde', a: 'une bactérie, la salmonelle', t: 'par l\'eau ou des aliments souillés par des selles' },
          { m: 'la bilharziose', a: 'un ver parasite, le schistosome', t: 'par le contact de la peau avec une eau douce infestée de larves' },
          { m: 'l\'onchocercose', a: 'un ver parasite, l\'onchocerque', t: 'par la piqûre de la simulie, une petite mouche des rivières' },
        ], [
          { q: (r) => `Quel est l'agent responsable de ${r.m} ?`.replace('de le ', 'du '), key: 'a', note: (r) => `${r.m.charAt(0).toUpperCase() + r.m.slice(1)} se contracte ${r.t}.` },
          { q: (r) => `Comment contracte-t-on ${r.m} ?`, key: 't', note: (r) => `L'agent de ${r.m} est ${r.a}.`.replace('de le ', 'du ') },
        ]),
        Q('Quel est le principal signe du choléra ?', ['Une diarrhée très abondante, comme de l\'eau de riz, avec des vomissements', 'Une forte toux', 'Des boutons sur la peau', 'Une fièvre avec frissons la nuit'], 'La perte d\'eau peut tuer en quelques heures.'),
        Q('Quel est le danger principal du choléra ?', ['La déshydratation rapide', 'L\'anémie', 'La perte de la vue', 'La fracture des os'], 'Le malade perd beaucoup d\'eau et de sels minéraux.'),
        Q('Quel est le premier traitement d\'un malade du choléra ?', ['La réhydratation (solution de réhydratation orale ou perfusion)', 'Un vaccin', 'Une moustiquaire', 'Un repas riche en graisses'], 'Il faut compenser l\'eau et les sels perdus, puis consulter d\'urgence.'),
        Q('Quelle mesure d\'hygiène prévient le choléra ?', ['Boire de l\'eau potable et se laver les mains au savon', 'Dormir sous une moustiquaire', 'Porter des chaussures fermées', 'Éviter le soleil'], 'Il faut aussi utiliser des latrines et bien cuire les aliments.'),
        Q('Comment rendre potable une eau douteuse à la maison ?', ['La faire bouillir ou la traiter à l\'eau de Javel selon les doses indiquées', 'La laisser au soleil une heure', 'Y ajouter du sucre', 'La filtrer avec un tissu sale'], 'L\'ébullition tue les microbes.'),
        Q('Pourquoi l\'utilisation de latrines réduit-elle les maladies liées à l\'eau ?', ['Les selles ne contaminent plus l\'eau ni le sol', 'Elles purifient l\'air', 'Elles attirent les mouches loin des maisons', 'Elles produisent de l\'eau potable'], 'Beaucoup de microbes et de parasites se transmettent par les selles.'),
        Q('Quel insecte peut transporter des microbes des excréments vers les aliments ?', ['La mouche', 'L\'abeille', 'Le papillon', 'La libellule'], 'Il faut couvrir les aliments.'),
        Q('Quel animal aquatique héberge les larves du ver responsable de la bilharziose ?', ['Un petit escargot d\'eau douce', 'Le tilapia', 'Le crabe', 'La grenouille'], 'Les larves quittent l\'escargot et traversent la peau des baigneurs.'),
        Q('Dans quelles conditions les épidémies de choléra se propagent-elles le plus ?', ['Manque d\'eau potable et d\'assainissement, forte concentration de population', 'Temps froid et sec en montagne', 'Présence de nombreux moustiques', 'Consommation de fruits frais lavés'], 'Les inondations peuvent aussi souiller les puits.'),
      ],
    },
    {
      class: 'f3', file: 'hygiene-le-vih-sida-prevention-et-depistage', id: 3009, topic: 'Hygiène: Le VIH/SIDA, prévention et dépistage',
      questions: [
        Q('Que signifie le sigle SIDA ?', ['Syndrome d\'immunodéficience acquise', 'Syndrome infectieux de l\'appareil digestif', 'Sang infecté d\'anticorps', 'Système immunitaire défendu et actif'], 'Acquise : elle n\'est pas héréditaire.'),
        Q('Que signifie le sigle VIH ?', ['Virus de l\'immunodéficience humaine', 'Virus infectieux de l\'hépatite', 'Vaccin immunitaire humain', 'Virus intestinal humain'], 'C\'est le virus qui provoque le SIDA.'),
        Q('Par quelles voies le VIH se transmet-il ?', ['Les rapports sexuels non protégés, le sang et de la mère à l\'enfant', 'La piqûre de moustique', 'Les poignées de main', 'L\'eau de boisson'], 'Il ne se transmet pas par les gestes de la vie courante.'),
        Q('Pourquoi ne faut-il pas partager une lame de rasoir ou une aiguille ?', ['Elles peuvent transmettre le VIH par le sang', 'Elles transmettent le paludisme', 'Elles rouillent plus vite', 'Elles transmettent le choléra'], 'Une petite quantité de sang infecté suffit.'),
        Q('Qu\'appelle-t-on la fenêtre sérologique ?', ['La période après la contamination où les anticorps ne sont pas encore détectables', 'Le moment où le malade guérit', 'La période des règles', 'Le jour du test'], 'Un test fait trop tôt peut être négatif alors que la personne est infectée.'),
        Q('Que signifie l\'approche « ABC » de prévention du VIH ?', ['Abstinence, bonne fidélité, condom (préservatif)', 'Analyse, bilan, consultation', 'Antibiotiques, bains, comprimés', 'Alimentation, boisson, cure'], 'C\'est une façon simple de retenir les trois moyens de prévention sexuelle.'),
        Q('Quel est le rôle des médicaments antirétroviraux ?', ['Freiner la multiplication du virus et permettre de vivre longtemps', 'Guérir définitivement le SIDA en une semaine', 'Vacciner contre le VIH', 'Tuer les moustiques'], 'Ils doivent être pris tous les jours, à vie.'),
        Q('Que signifie PTME ?', ['Prévention de la transmission mère-enfant', 'Premier traitement des maladies de l\'enfant', 'Protection totale contre les moustiques et l\'eau', 'Programme de test médical en entreprise'], 'Le traitement de la mère réduit fortement le risque pour l\'enfant.'),
        Q('Pourquoi une personne infectée par le VIH peut-elle paraître en bonne santé pendant des années ?', ['Le virus détruit lentement les défenses avant l\'apparition des signes du SIDA', 'Le virus disparaît seul', 'Le virus ne se multiplie que la nuit', 'La personne est vaccinée'], 'Seul un test de dépistage permet de savoir si l\'on est infecté.'),
        Q('Lequel de ces comportements expose au VIH ?', ['Avoir des rapports sexuels non protégés avec plusieurs partenaires', 'Partager un repas avec une personne séropositive', 'Se baigner dans la même piscine', 'Être piqué par un moustique'], 'Le préservatif, bien utilisé, protège de la transmission sexuelle.'),
        Q('Quelle est l\'attitude responsable après un rapport à risque ?', ['Consulter rapidement un centre de santé et faire un test de dépistage', 'Attendre d\'être malade', 'Prendre des antibiotiques sans avis médical', 'Ne rien dire à personne et ne jamais consulter'], 'Un traitement précoce peut, dans certains cas, éviter l\'infection.'),
      ],
    },
    {
      class: 'f3', file: 'reproduction-les-appareils-reproducteurs', id: 3010, topic: 'Reproduction: Les appareils reproducteurs',
      questions: [
        ...facts(310, [
          { o: 'le testicule', r: 'produire les spermatozoïdes et la testostérone', s: 'homme', n: 'Les testicules sont logés dans les bourses.' },
          { o: 'le canal déférent', r: 'conduire les spermatozoïdes vers l\'urètre', s: 'homme', n: 'Il part de l\'épididyme et rejoint l\'urètre sous la vessie.' },
          { o: 'la prostate', r: 'produire une partie du liquide du sperme', s: 'homme', n: 'Les vésicules séminales produisent l\'autre partie.' },
          { o: 'l\'urètre de l\'homme', r: 'conduire à l\'extérieur l\'urine ou le sperme', s: 'homme', n: 'Chez l\'homme, voies urinaires et génitales ont une partie commune.' },
          { o: 'l\'ovaire', r: 'produire les ovules et les hormones féminines', s: 'femme', n: 'Les ovaires sécrètent les œstrogènes et la progestérone.' },
          { o: 'la trompe', r: 'recueillir l\'ovule et être le lieu de la fécondation', s: 'femme', n: 'Son pavillon capte l\'ovule à l\'ovulation.' },
          { o: 'l\'utérus', r: 'accueillir et nourrir l\'embryon pendant la grossesse', s: 'femme', n: 'C\'est un organe musculeux à muqueuse épaisse.' },
          { o: 'le vagin', r: 'recevoir le pénis lors du rapport sexuel et laisser passer le bébé à l\'accouchement', s: 'femme', n: 'Il relie l\'utérus à la vulve.' },
        ], [
          { q: (r) => `Quel est le rôle de ${r.o} ?`.replace('de le ', 'du '), key: 'r' },
          { q: (r) => `Quel organe a pour rôle de ${r.r} ?`, key: 'o' },
        ]),
        Q('Dans quelle poche de peau les testicules sont-ils logés ?', ['Le scrotum (les bourses)', 'L\'abdomen', 'La vessie', 'Le bassin osseux'], 'Les testicules sont ainsi à une température un peu inférieure à celle du corps, favorable aux spermatozoïdes.'),
        Q('De quoi le sperme est-il constitué ?', ['De spermatozoïdes et de liquides produits par les vésicules séminales et la prostate', 'D\'urine et de sang', 'D\'ovules', 'Uniquement de spermatozoïdes'], 'Ces liquides nourrissent les spermatozoïdes.'),
        Q('Combien d\'ovules un ovaire libère-t-il habituellement à chaque cycle ?', ['Un seul', 'Des milliers', 'Aucun', 'Exactement dix'], 'Les deux ovaires fonctionnent en général en alternance.'),
        Q('Comment appelle-t-on l\'écoulement de sang qui marque le début d\'un cycle chez la femme ?', ['Les règles (menstruation)', 'L\'ovulation', 'La fécondation', 'La nidation'], 'La muqueuse de l\'utérus se détache quand il n\'y a pas eu de grossesse.'),
        Q('Comment appelle-t-on la libération d\'un ovule par l\'ovaire ?', ['L\'ovulation', 'L\'éjaculation', 'La menstruation', 'L\'accouchement'], 'Dans un cycle régulier de 28 jours, elle a lieu vers le 14e jour.'),
        Q('Quelle hormone mâle, produite par les testicules, provoque l\'apparition de la barbe et la mue de la voix ?', ['La testostérone', 'La progestérone', 'L\'insuline', 'L\'adrénaline'], 'Elle apparaît en quantité à la puberté.'),
        Q('Comment appelle-t-on la partie basse et étroite de l\'utérus qui s\'ouvre dans le vagin ?', ['Le col de l\'utérus', 'La trompe', 'L\'ovaire', 'La vulve'], 'Il se dilate au moment de l\'accouchement.'),
      ],
    },
    {
      class: 'f3', file: 'reproduction-grossesse-et-accouchement', id: 3011, topic: 'Reproduction: Grossesse et accouchement',
      questions: [
        Q('Comment appelle-t-on le futur bébé à partir du troisième mois de grossesse ?', ['Le fœtus', 'L\'embryon', 'La cellule-œuf', 'Le zygote'], 'Avant, on parle d\'embryon : les organes se mettent en place.'),
        Q('Quel cordon relie le fœtus au placenta ?', ['Le cordon ombilical', 'Le cordon médullaire', 'La trompe', 'Le canal déférent'], 'Il contient des vaisseaux sanguins du fœtus.'),
        Q('Dans quel liquide le fœtus baigne-t-il ?', ['Le liquide amniotique', 'Le sang de la mère', 'La lymphe', 'L\'urine'], 'Il le protège des chocs.'),
        Q('Quel premier signe fait souvent penser à une grossesse ?', ['L\'arrêt des règles', 'Une forte fièvre', 'Une toux', 'Une perte de cheveux'], 'Un test de grossesse ou une consultation permettent de la confirmer.'),
        Q('Pourquoi une femme enceinte ne doit-elle pas fumer ni boire d\'alcool ?', ['Ces substances traversent le placenta et nuisent au fœtus', 'Elles augmentent son appétit', 'Elles protègent le fœtus', 'Elles n\'ont aucun effet'], 'Elles peuvent causer des malformations ou un faible poids de naissance.'),
        Q('À quoi servent les consultations prénatales ?', ['À surveiller la santé de la mère et du fœtus pendant la grossesse', 'À choisir le prénom du bébé', 'À remplacer l\'accouchement', 'À vacciner le père'], 'Elles permettent de dépister et de traiter tôt certains problèmes.'),
        Q('Qu\'est-ce qui déclenche l\'expulsion du bébé lors de l\'accouchement ?', ['Les contractions des muscles de l\'utérus', 'Les mouvements du bébé seuls', 'La respiration de la mère', 'Le cordon ombilical'], 'Le col de l\'utérus se dilate d\'abord.'),
        Q('Comment appelle-t-on l\'expulsion du placenta après la naissance ?', ['La délivrance', 'La nidation', 'L\'ovulation', 'La menstruation'], 'Elle a lieu peu après la sortie du bébé.'),
        Q('Comment se forment de vrais jumeaux ?', ['Une seule cellule-œuf se divise en deux embryons', 'Deux ovules sont fécondés par deux spermatozoïdes', 'Un ovule est fécondé par deux spermatozoïdes', 'Deux placentas fusionnent'], 'Les vrais jumeaux ont le même patrimoine génétique et le même sexe.'),
        Q('Comment se forment de faux jumeaux ?', ['Deux ovules sont fécondés chacun par un spermatozoïde', 'Une cellule-œuf se divise en deux', 'Un spermatozoïde féconde deux ovules', 'L\'embryon se coupe au troisième mois'], 'Ils peuvent être de sexes différents.'),
        Q('Pourquoi une grossesse chez une très jeune adolescente est-elle risquée ?', ['Son corps n\'a pas fini sa croissance, ce qui augmente les complications', 'Le fœtus grandit trop vite', 'Elle ne peut pas produire de lait', 'Elle ne peut pas avoir de placenta'], 'Elle compromet aussi souvent sa scolarité.'),
        Q('Par où se font les échanges de nutriments et de dioxygène entre la mère et le fœtus ?', ['Par le placenta, sans mélange des deux sangs', 'Par la bouche du fœtus', 'Par le liquide amniotique seulement', 'Par le vagin'], 'Les sangs de la mère et du fœtus restent séparés.'),
      ],
    },
    {
      class: 'f3', file: 'nutrition-l-excretion-urinaire', id: 3012, topic: "Nutrition: L'excrétion urinaire",
      questions: [
        Q('Quels organes produisent l\'urine ?', ['Les reins', 'La vessie', 'Le foie', 'Les poumons'], 'Les reins filtrent le sang.'),
        Q('Quel est le trajet de l\'urine de sa formation à sa sortie ?', ['Reins → uretères → vessie → urètre', 'Vessie → reins → urètre → uretères', 'Reins → urètre → vessie → uretères', 'Foie → vessie → reins → urètre'], 'La vessie stocke l\'urine entre deux mictions.'),
        Q('Quel déchet azoté, fabriqué par le foie, est éliminé dans l\'urine ?', ['L\'urée', 'Le glucose', 'Le dioxygène', 'L\'amidon'], 'Elle provient de la dégradation des protéines.'),
        Q('Quel volume d\'urine un adulte produit-il environ par jour ?', ['Environ 1,5 litre', 'Environ 10 litres', 'Environ 50 mL', 'Environ 20 litres'], 'Il varie selon la quantité d\'eau bue et la transpiration.'),
        Q('Quelle est l\'unité de fonctionnement du rein ?', ['Le néphron', 'Le neurone', 'L\'alvéole', 'La villosité'], 'Chaque rein en contient environ un million.'),
        Q('Quel organe, en dehors des reins, élimine de l\'eau, des sels et un peu d\'urée ?', ['La peau, par la sueur', 'Le cœur', 'L\'estomac', 'Les os'], 'Les glandes sudoripares produisent la sueur.'),
        Q('Que révèle la présence de glucose dans l\'urine ?', ['Un diabète probable', 'Une bonne santé', 'Un manque d\'eau', 'Un paludisme'], 'Normalement, l\'urine ne contient pas de glucose.'),
        Q('Quel conseil protège les reins ?', ['Boire suffisamment d\'eau chaque jour', 'Retenir longtemps l\'envie d\'uriner', 'Boire beaucoup d\'alcool', 'Prendre des médicaments sans ordonnance'], 'L\'eau dilue les déchets et limite les calculs rénaux.'),
        Q('Comment traite-t-on une personne dont les reins ne fonctionnent plus ?', ['Par la dialyse (rein artificiel) ou une greffe de rein', 'Par des vaccins', 'Par une moustiquaire', 'Par des antibiotiques seulement'], 'La dialyse filtre le sang à la place des reins.'),
        Q('Que se passe-t-il si les reins cessent de fonctionner ?', ['Les déchets s\'accumulent dans le sang et empoisonnent l\'organisme', 'Le sang devient plus pur', 'On urine davantage', 'Rien de grave'], 'L\'insuffisance rénale est une urgence médicale.'),
        Q('Comment appelle-t-on l\'élimination hors de l\'organisme des déchets produits par les cellules ?', ['L\'excrétion', 'La digestion', 'L\'absorption', 'La nutrition'], 'Les matières fécales, elles, sont surtout des restes d\'aliments non digérés.'),
      ],
    },
    {
      class: 'f3', file: 'hygiene-les-microbes-et-la-lutte-contre-les-infections', id: 3013, topic: 'Hygiène: Les microbes et la lutte contre les infections',
      questions: [
        ...glossary(313, [
          ['un antiseptique', 'un produit qui détruit les microbes sur la peau ou sur une plaie', 'L\'alcool à 70° et la povidone iodée sont des antiseptiques.'],
          ['un antibiotique', 'un médicament qui détruit les bactéries ou arrête leur multiplication', 'Il est sans effet sur les virus.'],
          ['la stérilisation', 'la destruction de tous les microbes présents sur un objet', 'On stérilise les instruments de chirurgie.'],
          ['une épidémie', 'l\'apparition d\'une maladie chez un grand nombre de personnes en peu de temps dans une région', 'Le choléra provoque parfois des épidémies.'],
          ['la contagion', 'la transmission d\'une maladie d\'une personne à une autre', 'Elle peut être directe ou indirecte.'],
          ['l\'incubation', 'la période entre l\'entrée du microbe dans l\'organisme et l\'apparition des premiers signes', 'Le malade peut déjà être contagieux.'],
        ]),
        Q('Lequel de ces microbes est une bactérie ?', ['Le vibrion cholérique', 'Le VIH', 'Le plasmodium', 'Le virus de la rougeole'], 'Le VIH et le virus de la rougeole sont des virus ; le plasmodium est un parasite unicellulaire.'),
        Q('Pourquoi faut-il suivre un traitement antibiotique jusqu\'au bout ?', ['Pour éliminer toutes les bactéries et éviter qu\'elles deviennent résistantes', 'Pour finir la boîte', 'Pour que le médicament soit moins cher', 'Parce que les antibiotiques tuent les virus'], 'Les bactéries survivantes peuvent devenir résistantes.'),
        Q('Quel geste simple empêche le mieux la transmission de nombreux microbes ?', ['Se laver les mains à l\'eau et au savon', 'Porter des vêtements foncés', 'Boire du soda', 'Dormir tard'], 'Les mains transportent les microbes vers la bouche et les aliments.'),
      ],
    },
    {
      class: 'f3', file: 'circulation-le-don-de-sang-et-la-transfusion', id: 3014, topic: 'Circulation: Le don de sang et la transfusion',
      questions: [
        Q('Quels antigènes portent les globules rouges d\'une personne de groupe A ?', ['L\'antigène A', 'L\'antigène B', 'Les antigènes A et B', 'Aucun antigène A ni B'], 'Le groupe O ne porte ni A ni B ; le groupe AB porte les deux.'),
        Q('Quels anticorps le plasma d\'une personne de groupe B contient-il ?', ['Des anticorps anti-A', 'Des anticorps anti-B', 'Des anticorps anti-A et anti-B', 'Aucun anticorps anti-A ni anti-B'], 'On ne possède jamais d\'anticorps contre ses propres antigènes.'),
        Q('Quels anticorps le plasma d\'une personne de groupe O contient-il ?', ['Des anticorps anti-A et anti-B', 'Aucun anticorps anti-A ni anti-B', 'Des anticorps anti-A seulement', 'Des anticorps anti-B seulement'], 'Le groupe AB n\'a ni anti-A ni anti-B.'),
        Q('Que se passe-t-il si l\'on transfuse du sang A à une personne de groupe B ?', ['Les globules rouges reçus sont agglutinés : accident grave', 'Rien de particulier', 'La personne change de groupe', 'Son sang coagule moins'], 'Les anticorps anti-A du receveur reconnaissent les globules rouges A.'),
        Q('Une personne de groupe A rhésus positif peut recevoir le sang de quels groupes (sang total) ?', ['A et O, rhésus positif ou négatif', 'Seulement AB', 'Seulement B', 'Tous les groupes'], 'Les globules A et O n\'ont pas d\'antigène B contre lequel ses anti-B réagiraient.'),
        Q('À qui une personne de groupe AB peut-elle donner son sang (globules rouges) ?', ['Seulement aux personnes de groupe AB', 'À tous les groupes', 'Seulement aux personnes de groupe O', 'Aux groupes A et B seulement'], 'Ses globules portent A et B : tout autre receveur possède des anticorps contre l\'un d\'eux.'),
        Q('Que vérifie-t-on sur le sang d\'un donneur avant la transfusion, en plus du groupe ?', ['L\'absence de maladies transmissibles comme le VIH ou l\'hépatite', 'Sa couleur', 'Son goût', 'Sa température'], 'C\'est la sécurité transfusionnelle.'),
        Q('Pourquoi le don de sang est-il un geste important ?', ['Il sauve la vie de blessés, de femmes qui accouchent et d\'enfants anémiés', 'Il rend le donneur plus fort', 'Il remplace les vaccins', 'Il guérit le paludisme du donneur'], 'Le sang ne peut pas être fabriqué artificiellement.'),
        Q('Quel groupe sanguin est appelé « donneur universel » pour les globules rouges ?', ['Le groupe O rhésus négatif', 'Le groupe AB rhésus positif', 'Le groupe A rhésus positif', 'Le groupe B rhésus négatif'], 'Ses globules rouges ne portent ni l\'antigène A, ni l\'antigène B, ni l\'antigène rhésus D.'),
        Q('Pourquoi une femme rhésus négatif enceinte d\'un enfant rhésus positif doit-elle être surveillée ?', ['Elle peut fabriquer des anticorps anti-rhésus dangereux pour un enfant suivant', 'Elle ne peut pas allaiter', 'Son enfant sera forcément rhésus négatif', 'Elle doit changer de groupe sanguin'], 'Une injection d\'anticorps anti-D après l\'accouchement prévient cette immunisation.'),
      ],
    },
    {
      class: 'f3', file: 'hygiene-les-parasitoses-intestinales', id: 3015, topic: 'Hygiène: Les parasitoses intestinales',
      questions: [
        Q('Comment attrape-t-on l\'ascaris ?', ['En avalant ses œufs présents sur des mains sales, des fruits ou des légumes mal lavés', 'Par une piqûre de moustique', 'En respirant l\'air', 'Par une transfusion'], 'Les œufs sont rejetés avec les selles d\'une personne infestée.'),
        Q('Comment les larves de l\'ankylostome pénètrent-elles dans l\'organisme ?', ['À travers la peau des pieds nus sur un sol souillé', 'Par les yeux', 'Par la piqûre d\'une mouche', 'Par l\'eau de pluie'], 'Porter des chaussures protège de l\'ankylostome.'),
        Q('Pourquoi l\'ankylostome provoque-t-il une anémie ?', ['Il se fixe à la paroi de l\'intestin et se nourrit de sang', 'Il détruit les os', 'Il empêche la respiration', 'Il vit dans le cœur'], 'Une forte infestation entraîne une perte de sang chronique.'),
        Q('Comment attrape-t-on le ténia (ver solitaire) ?', ['En mangeant de la viande de bœuf ou de porc mal cuite contenant ses larves', 'En buvant du lait', 'En marchant pieds nus', 'Par une piqûre de moustique'], 'Une cuisson complète de la viande tue les larves.'),
        Q('Quelle mesure collective réduit les vers intestinaux ?', ['Utiliser des latrines et se laver les mains', 'Dormir sous une moustiquaire', 'Boire du lait chaque matin', 'Éviter le soleil'], 'Les œufs de nombreux vers sont rejetés avec les selles.'),
        Q('Comment traite-t-on les vers intestinaux ?', ['Par des médicaments vermifuges (déparasitage)', 'Par des antibiotiques', 'Par des vaccins', 'Par des vitamines'], 'Le déparasitage des élèves est régulièrement organisé dans les écoles.'),
        Q('Lequel de ces signes peut faire penser à des vers intestinaux chez un enfant ?', ['Un ventre ballonné, des douleurs abdominales et de la fatigue', 'Une forte toux sèche uniquement', 'Des boutons sur tout le corps', 'Une perte de la vue'], 'Un examen des selles confirme le diagnostic.'),
        Q('Comment appelle-t-on un être vivant qui vit aux dépens d\'un autre en lui nuisant ?', ['Un parasite', 'Un décomposeur', 'Un producteur', 'Un symbiote'], 'L\'être vivant qui l\'héberge s\'appelle l\'hôte.'),
        Q('Quel parasite, transmis par l\'eau souillée, provoque la dysenterie amibienne ?', ['L\'amibe', 'Le plasmodium', 'Le VIH', 'Le vibrion'], 'Elle provoque des diarrhées avec du sang et des glaires.'),
        Q('Pourquoi faut-il laver soigneusement les légumes consommés crus ?', ['Ils peuvent porter des œufs de vers et des microbes', 'Pour les rendre plus verts', 'Pour leur ajouter des vitamines', 'Pour les faire mûrir'], 'Les cultures sont parfois arrosées avec une eau souillée.'),
        Q('Comment appelle-t-on un médicament qui élimine les vers intestinaux ?', ['Un vermifuge', 'Un antibiotique', 'Un vaccin', 'Un antiseptique'], 'Il se prend sur conseil médical, souvent en une ou quelques prises.'),
      ],
    },
  ];
}
