// ECM, Sixième to Troisième: reviewed tables of questions, one per line:
//   question | right answer | wrong | wrong | wrong | > explanation
// plus a table of the regions and of some départements whose questions are
// built from the rows.

import { rows, T } from '../kit/tables.mjs';

export const subject = 'ECM';

// Region, chief town, one other well-known town of the region.
export const REGIONS = [
  ['Adamaoua', 'Ngaoundéré', 'Meiganga'], ['Centre', 'Yaoundé', 'Mbalmayo'], ['Est', 'Bertoua', 'Batouri'],
  ['Extrême-Nord', 'Maroua', 'Kousseri'], ['Littoral', 'Douala', 'Nkongsamba'], ['Nord', 'Garoua', 'Guider'],
  ['Nord-Ouest', 'Bamenda', 'Kumbo'], ['Ouest', 'Bafoussam', 'Dschang'], ['Sud', 'Ebolowa', 'Kribi'], ['Sud-Ouest', 'Buea', 'Limbe'],
];
// Département, its chief town, its region, the département with its article.
export const DEPARTEMENTS = [
  ['Mfoundi', 'Yaoundé', 'Centre', 'du Mfoundi'], ['Wouri', 'Douala', 'Littoral', 'du Wouri'], ['Mifi', 'Bafoussam', 'Ouest', 'de la Mifi'],
  ['Bénoué', 'Garoua', 'Nord', 'de la Bénoué'], ['Diamaré', 'Maroua', 'Extrême-Nord', 'du Diamaré'], ['Vina', 'Ngaoundéré', 'Adamaoua', 'de la Vina'],
  ['Lom-et-Djérem', 'Bertoua', 'Est', 'du Lom-et-Djérem'], ['Mvila', 'Ebolowa', 'Sud', 'de la Mvila'], ['Mezam', 'Bamenda', 'Nord-Ouest', 'de la Mezam'],
  ['Fako', 'Limbe', 'Sud-Ouest', 'du Fako'],
];

function regionQuestions() {
  const qs = [];
  REGIONS.forEach(([r, town, other], i) => {
    const w = [REGIONS[(i + 3) % 10][1], REGIONS[(i + 7) % 10][1]];
    qs.push({ question: `Quel est le chef-lieu de la région ${/^[AEIOU]/.test(r) ? "de l'" : 'du '}${r} ?`.replace("de l'Extrême", "de l'Extrême").replace('du Sud-Ouest', 'du Sud-Ouest'),
      answers: [town, other, ...w], explanation: `${town} est le chef-lieu de la région ${/^[AEIOU]/.test(r) ? "de l'" : 'du '}${r} ; ${other} est une autre ville de cette région.` });
  });
  REGIONS.forEach(([r, town], i) => {
    const art = (x) => (/^[AEIOU]/.test(x) ? "l'" : 'le ') + x;
    qs.push({ question: `${town} est le chef-lieu de quelle région ?`, answers: [art(r), art(REGIONS[(i + 1) % 10][0]), art(REGIONS[(i + 4) % 10][0]), art(REGIONS[(i + 8) % 10][0])].map((x) => x[0].toUpperCase() + x.slice(1)),
      explanation: `${town} est le chef-lieu de la région ${/^[AEIOU]/.test(r) ? "de l'" : 'du '}${r}, où siège le gouverneur.` });
  });
  return qs;
}
function departementQuestions() {
  return DEPARTEMENTS.map(([d, town, r, dd], i) => ({
    question: `Dans quel département se trouve la ville de ${town} ?`,
    answers: [d, DEPARTEMENTS[(i + 1) % 10][0], DEPARTEMENTS[(i + 5) % 10][0], DEPARTEMENTS[(i + 7) % 10][0]],
    explanation: `${town} est dans le département ${dd} (région ${/^[AEIOU]/.test(r) ? "de l'" : 'du '}${r}).`,
  }));
}

export function topics() {
  return [
    // ---------------- Sixième and Cinquième ----------------
    T('f1', 1001, 'droits-et-devoirs-de-l-eleve', "Vie scolaire: Les droits et les devoirs de l'élève", [1, 2], rows(`
Lequel de ces éléments est un droit de l'élève ? | Recevoir un enseignement de qualité | Arriver en retard sans justification | Insulter un camarade | Sortir de classe sans permission | > L'élève a droit à l'enseignement ; en échange il a des devoirs (ponctualité, respect, travail).
Lequel de ces éléments est un devoir de l'élève ? | Faire ses devoirs et apprendre ses leçons | Choisir seul ses horaires de cours | Fixer les notes de ses compositions | Décider du règlement intérieur | > Le travail personnel fait partie des devoirs de l'élève.
Que doit présenter un élève qui a été absent ? | Un justificatif d'absence | Une lettre écrite par un camarade | Rien du tout | Une amende | > Toute absence doit être justifiée, en général par les parents, auprès de l'administration.
Pourquoi porter l'uniforme à l'école ? | Pour l'égalité entre élèves et l'identification de l'établissement | Pour montrer sa richesse | Pour ne pas aller en classe | Pour remplacer le carnet de notes | > L'uniforme efface les différences de moyens et permet de reconnaître les élèves de l'établissement.
Un élève trouve un porte-monnaie dans la cour. Que doit-il faire ? | Le remettre à l'administration ou à un enseignant | Le garder pour lui | Le partager avec ses amis | Le jeter à la poubelle | > L'honnêteté commande de rendre ce qu'on trouve, par l'intermédiaire d'un adulte responsable.
Quel comportement est interdit par le règlement intérieur ? | Tricher pendant une composition | Lever la main pour parler | Saluer les enseignants | Ranger ses affaires | > La tricherie (fraude) est sanctionnée par le règlement intérieur.
Quelle est une sanction possible pour une faute grave à l'école ? | Le passage en conseil de discipline | Une médaille d'honneur | Une dispense de cours | Une prime en argent | > Le conseil de discipline examine les fautes graves et peut prononcer une exclusion.
Qui fait respecter la discipline au quotidien dans un lycée ? | Le surveillant général | Le cuisinier de la cantine | Le délégué des parents | Le gardien du marché | > Le surveillant général veille à la discipline, aux absences et aux retards.
Que signifie être ponctuel ? | Arriver à l'heure | Arriver avant les autres pour jouer | Partir avant la fin des cours | Venir un jour sur deux | > La ponctualité, c'est respecter l'heure fixée.
Comment doit-on traiter le matériel de l'école (tables, bancs, livres) ? | Avec soin, car il appartient à tous | Comme on veut, car il n'est à personne | En écrivant dessus | En l'emportant à la maison | > Le matériel scolaire est un bien commun que tous doivent préserver.
Quel document informe les parents des résultats de leur enfant ? | Le bulletin de notes | Le journal officiel | La carte d'identité | Le cahier de textes du professeur | > Le bulletin trimestriel ou séquentiel donne les notes et les appréciations.
Pourquoi le règlement intérieur est-il lu aux élèves en début d'année ? | Pour que chacun connaisse les règles à respecter | Pour occuper le premier jour | Pour punir les élèves | Pour remplacer les cours | > Nul n'est censé ignorer les règles ; on les présente à tous dès la rentrée.
Quel geste montre le respect envers un enseignant ? | Le saluer poliment | Lui tourner le dos | Parler pendant qu'il explique | Se moquer de lui | > La politesse est la première marque de respect.
Pendant la récréation, deux camarades se battent. Quelle est la bonne réaction ? | Prévenir un surveillant ou un enseignant | Encourager la bagarre | Filmer la scène pour s'amuser | Participer à la bagarre | > On informe un adulte responsable pour arrêter la violence sans se mettre en danger.
Qu'est-ce que l'assiduité ? | Être présent régulièrement aux cours | Être le premier de la classe | Porter un uniforme propre | Parler souvent en classe | > Être assidu, c'est ne pas manquer les cours sans raison.
`)),
    T('f1', 1002, 'la-famille', 'Famille: La famille et ses membres', [1, 2], rows(`
Comment appelle-t-on une famille composée du père, de la mère et des enfants ? | Une famille nucléaire | Une famille élargie | Une tribu | Un village | > La famille nucléaire (ou restreinte) regroupe les parents et leurs enfants.
Comment appelle-t-on une famille qui comprend aussi les grands-parents, oncles, tantes et cousins ? | Une famille élargie | Une famille nucléaire | Une association | Une classe | > La famille élargie réunit plusieurs générations et branches de parenté.
Le frère de mon père est mon… | Oncle | Cousin | Neveu | Grand-père | > Les frères et sœurs des parents sont les oncles et les tantes.
La fille de ma tante est ma… | Cousine | Nièce | Sœur | Tante | > Les enfants des oncles et tantes sont les cousins et cousines.
Lequel de ces rôles revient aux parents ? | Nourrir, soigner et éduquer leurs enfants | Faire les devoirs à la place des enfants | Abandonner les enfants malades | Interdire l'école aux filles | > Les parents ont le devoir d'entretenir et d'éduquer leurs enfants.
Lequel de ces actes est un devoir de l'enfant envers ses parents ? | Les respecter et leur obéir | Les insulter | Refuser toute tâche ménagère | Fuguer quand on le contrarie | > L'enfant doit respect et obéissance à ses parents, et aide selon son âge.
Quel document officiel prouve le mariage de deux personnes ? | L'acte de mariage | L'acte de naissance | Le bulletin de notes | Le permis de conduire | > L'acte de mariage est un acte d'état civil établi par l'officier d'état civil.
Qui célèbre le mariage civil au Cameroun ? | L'officier d'état civil | Le directeur d'école | Le chef de quartier seulement | Le médecin | > Le mariage civil est célébré par l'officier d'état civil (souvent le maire ou son adjoint).
Qu'est-ce que la solidarité familiale ? | L'entraide entre les membres de la famille | La dispute entre frères | Le partage de l'héritage seulement | L'abandon des personnes âgées | > La solidarité familiale, c'est s'aider mutuellement dans la joie comme dans la difficulté.
Comment appelle-t-on les enfants nés des mêmes parents ? | Des frères et sœurs | Des cousins | Des neveux | Des voisins | > Les enfants d'un même couple sont frères et sœurs.
Pourquoi faut-il respecter les personnes âgées de la famille ? | Pour leur expérience et ce qu'elles ont donné à la famille | Parce qu'elles sont riches | Parce qu'elles ne parlent pas | Pour obtenir de l'argent | > Le respect des aînés est une valeur importante de nos sociétés.
Le père de ma mère est mon… | Grand-père | Oncle | Beau-père | Cousin | > Les parents de nos parents sont nos grands-parents.
Que doit faire un enfant pour aider à la maison ? | Participer aux tâches selon son âge | Tout laisser aux parents | Casser les objets | Gaspiller la nourriture | > Aider aux petites tâches (ranger, balayer, faire la vaisselle) est une forme de solidarité.
Quelle attitude favorise l'harmonie dans la famille ? | Le dialogue et le respect | Les cris et les injures | Le mensonge | La jalousie | > Le dialogue permet de régler les désaccords sans violence.
`)),
    T('f1', 1003, 'l-hygiene-corporelle', "Santé: L'hygiène corporelle et la santé", [1, 2], rows(`
À quel moment faut-il se laver les mains avec de l'eau et du savon ? | Avant de manger et après être allé aux toilettes | Seulement le dimanche | Seulement après le sport | Jamais, l'eau suffit de temps en temps | > Le lavage des mains au savon élimine de nombreux microbes responsables de maladies.
Combien de fois par jour est-il conseillé de se brosser les dents ? | Au moins deux fois, surtout après les repas | Une fois par semaine | Une fois par mois | Seulement quand on a mal | > Un brossage régulier évite les caries et les maladies des gencives.
Quel insecte transmet le paludisme ? | Le moustique anophèle femelle | La mouche domestique | L'abeille | Le cafard | > Le paludisme est transmis par la piqûre du moustique anophèle femelle infecté.
Quel moyen protège le mieux du paludisme pendant le sommeil ? | Dormir sous une moustiquaire imprégnée | Dormir la fenêtre ouverte | Manger beaucoup de sucre | Boire de l'eau froide | > La moustiquaire imprégnée d'insecticide empêche les piqûres nocturnes.
Comment rendre l'eau de boisson plus sûre ? | La faire bouillir ou la traiter, puis la garder couverte | La laisser au soleil dans un seau ouvert | Y ajouter de la terre | La puiser dans une flaque | > L'ébullition ou le traitement tue les microbes ; le récipient fermé évite une nouvelle contamination.
Quelle maladie est liée à l'eau souillée et au manque d'hygiène ? | Le choléra | La myopie | Le rhume des foins | La carie dentaire | > Le choléra se transmet par l'eau et les aliments souillés par des matières fécales.
Pourquoi faut-il se couper les ongles régulièrement ? | Pour éviter que la saleté et les microbes s'y accumulent | Pour écrire plus vite | Pour grandir | Pour mieux courir | > La saleté sous les ongles transporte des microbes vers la bouche.
Pourquoi faut-il vacciner les enfants ? | Pour les protéger contre des maladies graves | Pour les faire grandir plus vite | Pour remplacer la nourriture | Pour éviter d'aller à l'école | > Le vaccin apprend à l'organisme à se défendre contre une maladie (rougeole, polio, etc.).
Pourquoi faut-il laver les fruits avant de les manger ? | Pour enlever la saleté et les microbes | Pour les rendre plus sucrés | Pour les faire mûrir | Pour qu'ils pèsent plus lourd | > Les fruits peuvent porter des microbes ou des œufs de vers.
Que faut-il faire des eaux stagnantes autour de la maison ? | Les supprimer, car les moustiques s'y reproduisent | Les garder pour jouer | Y jeter des ordures | Les couvrir de feuilles | > Les larves de moustiques se développent dans les eaux stagnantes.
Quel geste limite la transmission de la toux et du rhume ? | Tousser dans le pli du coude ou dans un mouchoir | Tousser vers les autres | Cracher par terre | Partager son gobelet | > Couvrir sa toux réduit la projection de gouttelettes contaminées.
Pourquoi faut-il prendre un bain chaque jour ? | Pour éliminer la sueur et la saleté | Pour changer de couleur de peau | Pour éviter de manger | Pour ne pas dormir | > La toilette quotidienne évite les odeurs, les irritations et les maladies de peau.
Que faut-il faire des déchets de la maison ? | Les mettre dans une poubelle fermée ou au lieu de collecte | Les jeter dans la rue | Les cacher sous le lit | Les jeter dans la rivière | > Les ordures mal gérées attirent les mouches et les rats, vecteurs de maladies.
Qu'est-ce qu'une alimentation équilibrée ? | Une alimentation variée, avec des aliments de chaque groupe | Manger seulement du riz | Manger seulement des bonbons | Sauter tous les repas | > Il faut des aliments énergétiques, bâtisseurs (protéines) et protecteurs (fruits, légumes).
Où doit-on faire ses besoins ? | Dans des toilettes ou des latrines | Dans la nature près du puits | Dans la cour de l'école | Dans la rivière | > Les latrines évitent la contamination de l'eau et du sol.
Que faire en cas de fièvre chez un enfant ? | Le conduire au centre de santé | Attendre plusieurs semaines | Lui donner les médicaments d'un voisin | Le laisser jouer au soleil | > La fièvre peut signaler le paludisme ; il faut consulter rapidement.
`)),
    T('f1', 1004, 'la-securite-routiere', 'Sécurité: La sécurité routière', [1, 2], rows(`
Que signifie un feu rouge pour les véhicules ? | Arrêt obligatoire | Accélérer | Passer avec prudence | Klaxonner | > Au feu rouge, tous les véhicules doivent s'arrêter.
Que signifie un feu vert pour les véhicules ? | Le passage est autorisé | Il faut s'arrêter | Il faut reculer | Il faut faire demi-tour | > Le feu vert autorise le passage, avec prudence.
Où le piéton doit-il traverser la chaussée ? | Sur le passage pour piétons | Au milieu d'un virage | Entre deux voitures en stationnement | N'importe où en courant | > Le passage pour piétons (bandes blanches) est l'endroit prévu et visible pour traverser.
Avant de traverser une route au Cameroun, où faut-il regarder ? | À gauche, à droite, puis encore à gauche | Seulement devant soi | Seulement à droite | En l'air | > On circule à droite au Cameroun : les véhicules les plus proches arrivent de la gauche.
Sur une route sans trottoir, de quel côté le piéton doit-il marcher ? | Sur le bord gauche, face aux véhicules | Au milieu de la route | Sur le bord droit, dos aux véhicules | En zigzag | > Face aux véhicules, le piéton les voit venir et peut s'écarter.
Quel équipement le passager d'une moto doit-il porter ? | Un casque | Une cravate | Des lunettes de soleil seulement | Un sac à dos | > Le casque protège la tête, partie du corps la plus exposée en cas de chute.
Quel équipement doit-on attacher dans une voiture ? | La ceinture de sécurité | Le rétroviseur | Le klaxon | La radio | > La ceinture retient le corps en cas de choc.
Quelle forme a le panneau « STOP » ? | Octogonale (huit côtés), de couleur rouge | Ronde et bleue | Triangulaire et jaune | Carrée et verte | > Le panneau STOP est un octogone rouge : il impose l'arrêt complet.
Quelle forme ont en général les panneaux qui signalent un danger ? | Un triangle bordé de rouge | Un cercle bleu | Un rectangle vert | Un losange noir | > Les panneaux de danger sont triangulaires, pointe en haut, à bordure rouge.
Pourquoi ne faut-il pas jouer au ballon au bord de la route ? | Un enfant peut courir après le ballon et être renversé | Parce que le ballon s'use | Parce que la route est privée | Parce qu'il fait trop chaud | > Le jeu fait oublier le danger des véhicules.
De quel côté de la route circulent les véhicules au Cameroun ? | À droite | À gauche | Au milieu | Au choix du conducteur | > Au Cameroun, la circulation se fait à droite.
Pourquoi un conducteur ne doit-il pas téléphoner en conduisant ? | Cela détourne son attention de la route | Cela use la batterie | Cela fait du bruit | Cela est trop cher | > L'inattention est une cause majeure d'accidents.
Qu'est-ce que l'agent de la circulation indique quand il lève le bras ? | Attention, arrêt pour tous les usagers qui arrivent | Accélérez | Klaxonnez | Faites demi-tour | > Le bras levé annonce l'arrêt ; il faut obéir aux gestes de l'agent.
Que faire si l'on est témoin d'un accident ? | Alerter les secours et ne pas déplacer les blessés graves | Prendre les affaires des victimes | S'enfuir | Bloquer la route pour regarder | > On alerte les secours ; déplacer un blessé grave peut aggraver ses blessures.
Pourquoi porter des vêtements clairs quand on marche la nuit au bord de la route ? | Pour être vu par les conducteurs | Pour avoir moins chaud | Pour être à la mode | Pour éloigner les moustiques | > Les couleurs claires ou réfléchissantes rendent le piéton visible dans les phares.
Combien de personnes au plus une moto-taxi peut-elle transporter sans danger, en plus du conducteur ? | Une seule | Trois | Quatre | Autant qu'on veut | > La surcharge rend la moto instable ; un seul passager, casqué, est la règle de prudence.
`)),
    T('f1', 1005, 'les-fetes-et-journees', 'Citoyenneté: Les fêtes et les journées nationales et internationales', [1, 2], rows(`
Que célèbre-t-on le 20 mai au Cameroun ? | La fête nationale (l'unité nationale) | La fête du travail | La fête de la jeunesse | La journée de l'enfant africain | > Le 20 mai rappelle le référendum de 1972 qui a créé l'État unitaire.
Quel jour célèbre-t-on la fête du Travail ? | Le 1er mai | Le 11 février | Le 20 mai | Le 8 mars | > Le 1er mai est la fête internationale du Travail.
Quel jour célèbre-t-on la Journée internationale des femmes ? | Le 8 mars | Le 1er mai | Le 16 juin | Le 24 octobre | > Le 8 mars est consacré aux droits des femmes.
Quel événement le 11 février rappelle-t-il ? | Le plébiscite du 11 février 1961 | L'indépendance du 1er janvier 1960 | Le référendum du 20 mai 1972 | La création de l'ONU | > La Fête de la jeunesse rappelle le plébiscite de 1961 au Cameroun méridional britannique.
Le 1er janvier 1960, quel événement a eu lieu ? | L'indépendance du Cameroun sous administration française | La réunification | La création de l'État unitaire | La première élection pluraliste | > Le Cameroun oriental est devenu indépendant le 1er janvier 1960.
Quelle date est la Journée mondiale de lutte contre le sida ? | Le 1er décembre | Le 5 juin | Le 20 mai | Le 25 décembre | > Le 1er décembre est consacré à la lutte contre le VIH/sida.
Quelle date est la Journée internationale de la paix ? | Le 21 septembre | Le 21 mars | Le 11 novembre | Le 8 mars | > L'ONU célèbre la paix chaque 21 septembre.
Quel jour est la Journée des Nations unies ? | Le 24 octobre | Le 10 décembre | Le 1er mai | Le 16 juin | > Le 24 octobre 1945, la Charte des Nations unies est entrée en vigueur.
Quelle date est la Journée des droits de l'homme ? | Le 10 décembre | Le 20 novembre | Le 24 octobre | Le 1er octobre | > Le 10 décembre 1948, l'ONU a adopté la Déclaration universelle des droits de l'homme.
Quelle date est la Journée internationale des droits de l'enfant ? | Le 20 novembre | Le 16 juin | Le 10 décembre | Le 8 mars | > La Convention relative aux droits de l'enfant a été adoptée le 20 novembre 1989.
Quel jour est la Journée mondiale de l'eau ? | Le 22 mars | Le 5 juin | Le 1er décembre | Le 21 septembre | > Le 22 mars, on rappelle l'importance de l'eau potable.
Quelle est la date de la Journée mondiale de la santé ? | Le 7 avril | Le 7 juillet | Le 1er décembre | Le 25 mai | > Le 7 avril rappelle la création de l'Organisation mondiale de la santé (1948).
Que fait-on pendant le défilé du 20 mai ? | Les citoyens, élèves et corps de métier défilent devant les autorités | On ferme toutes les écoles pour un an | On organise les examens officiels | On élit le Président | > Le défilé est une manifestation de l'unité nationale.
Quelle journée célèbre l'Afrique et la création de l'OUA ? | Le 25 mai | Le 20 mai | Le 1er octobre | Le 11 février | > L'OUA a été créée le 25 mai 1963 à Addis-Abeba.
`)),
    T('f1', 1006, 'les-droits-de-l-enfant', "Droits: Les droits de l'enfant au quotidien", [1, 2], rows(`
Pourquoi chaque enfant a-t-il droit à un nom ? | Pour avoir une identité reconnue par la loi | Pour être plus fort | Pour ne pas aller à l'école | Pour payer moins d'impôts | > Le nom et l'acte de naissance font exister l'enfant aux yeux de la loi.
Le droit à l'éducation signifie que… | Tout enfant doit pouvoir aller à l'école | Seuls les garçons vont à l'école | Seuls les enfants riches vont à l'école | L'école est réservée aux adultes | > Filles et garçons ont le même droit à l'éducation.
Quel droit est violé quand un enfant est battu violemment ? | Le droit à la protection contre la violence | Le droit au loisir | Le droit au nom | Le droit de vote | > Tout enfant doit être protégé contre les mauvais traitements.
Quel texte africain protège les droits de l'enfant ? | La Charte africaine des droits et du bien-être de l'enfant | Le Code de la route | La Charte des Nations unies | Le règlement intérieur | > Adoptée en 1990 par l'OUA, elle complète la Convention de l'ONU de 1989.
Jouer et se reposer, c'est exercer quel droit ? | Le droit aux loisirs | Le droit de vote | Le droit de propriété | Le droit de grève | > Le repos et le jeu sont nécessaires au développement de l'enfant.
Qu'est-ce que le mariage précoce ? | Le mariage d'un enfant avant l'âge adulte | Un mariage célébré le matin | Un mariage à la mairie | Un mariage entre voisins | > Le mariage précoce prive l'enfant, souvent la fille, d'éducation et met sa santé en danger.
Un enfant handicapé a-t-il les mêmes droits que les autres enfants ? | Oui, et il a droit à une aide adaptée | Non, il n'a aucun droit | Seulement le droit de manger | Seulement s'il est riche | > Les droits de l'enfant s'appliquent à tous, sans discrimination.
À qui un enfant maltraité peut-il demander de l'aide ? | À un adulte de confiance : enseignant, parent, travailleur social | À personne, il doit se taire | À un inconnu dans la rue | Au vendeur du marché | > Parler à un adulte de confiance est le premier pas pour être protégé.
Avoir droit à la santé signifie… | Être soigné et vacciné | Ne jamais tomber malade | Choisir son médecin seul | Ne pas aller à l'école | > Le droit à la santé comprend les soins, la vaccination et une alimentation suffisante.
Pourquoi les droits de l'enfant s'accompagnent-ils de devoirs ? | Parce que vivre en société demande aussi de respecter les autres | Parce que les droits sont payants | Parce que l'enfant est un adulte | Parce que les droits sont facultatifs | > Respecter ses parents, ses maîtres et ses camarades fait partie des devoirs de l'enfant.
Lequel de ces exemples est une discrimination ? | Refuser l'école à une fille parce qu'elle est une fille | Donner des livres aux élèves | Vacciner tous les enfants | Construire une école | > Traiter quelqu'un moins bien à cause de son sexe, de son origine ou de son handicap est une discrimination.
Le droit d'exprimer son opinion permet à l'enfant de… | Donner son avis sur ce qui le concerne | Insulter les adultes | Refuser d'apprendre | Décider seul de tout | > L'enfant peut s'exprimer, avec respect, et son avis doit être entendu.
`)),
    T('f1', 1007, 'la-proprete-du-milieu-de-vie', 'Environnement: La propreté du milieu de vie', [1, 2], rows(`
Qu'est-ce qu'une opération d'investissement humain ? | Un travail collectif bénévole pour nettoyer ou améliorer le cadre de vie | Un placement d'argent à la banque | Un concours de beauté | Une réunion de parents d'élèves | > Les citoyens se mobilisent ensemble, par exemple pour nettoyer le quartier ou l'école.
Pourquoi faut-il curer les caniveaux ? | Pour que l'eau de pluie s'écoule et éviter les inondations | Pour y jeter plus d'ordures | Pour élever des poissons | Pour décorer la rue | > Des caniveaux bouchés provoquent des inondations et favorisent les moustiques.
Qu'est-ce qu'un déchet biodégradable ? | Un déchet que la nature décompose rapidement, comme les épluchures | Un sachet plastique | Une bouteille en verre | Une pile usagée | > Les déchets organiques se décomposent et peuvent servir de compost.
Pourquoi les sachets plastiques sont-ils nuisibles à l'environnement ? | Ils mettent très longtemps à se décomposer et polluent les sols et l'eau | Ils sont trop lourds | Ils attirent la pluie | Ils font pousser les arbres | > Le plastique persiste des centaines d'années et bouche les caniveaux.
Que peut-on faire des épluchures de légumes ? | Du compost pour fertiliser le jardin | Les jeter dans le puits | Les brûler en classe | Les mettre dans le caniveau | > Le compost transforme les déchets organiques en engrais naturel.
Pourquoi planter des arbres dans la cour de l'école ? | Pour l'ombre, la fraîcheur et la protection du sol | Pour cacher les élèves en retard | Pour empêcher la pluie | Pour attirer les serpents | > Les arbres protègent le sol, donnent de l'ombre et purifient l'air.
Qui est responsable de la propreté de la salle de classe ? | Tous les élèves de la classe | Seulement le délégué | Seulement le proviseur | Les visiteurs | > La propreté est l'affaire de tous ; les élèves organisent souvent des tours de nettoyage.
Que signifie « recycler » ? | Transformer un déchet en un nouvel objet ou une nouvelle matière | Jeter un objet à la poubelle | Brûler tous les déchets | Enterrer les déchets dans la cour | > Le recyclage donne une seconde vie aux matériaux (papier, métal, plastique).
Pourquoi ne faut-il pas brûler les pneus et les plastiques ? | Leur fumée est toxique pour la santé | Ils ne brûlent jamais | Ils éteignent le feu | Ils coûtent trop cher | > La combustion des plastiques dégage des fumées nocives.
Que faut-il faire d'une pile usagée ? | La déposer dans un point de collecte adapté | La jeter dans la rivière | La donner à un petit enfant | L'enterrer dans le jardin potager | > Les piles contiennent des métaux toxiques qui polluent le sol et l'eau.
Quel geste économise l'eau à l'école ? | Fermer le robinet après usage | Laisser couler l'eau | Jouer avec le tuyau | Remplir des seaux inutiles | > Chaque goutte compte ; un robinet qui coule gaspille beaucoup d'eau.
Que signifie « trier ses déchets » ? | Séparer les déchets selon leur nature (organiques, plastiques, verre, papier) | Mélanger tous les déchets | Jeter les déchets dans la rivière | Brûler tous les déchets ensemble | > Le tri facilite le recyclage et le compostage.
Pourquoi ne faut-il pas couper les arbres au bord des cours d'eau ? | Leurs racines retiennent le sol des berges | Ils empêchent la pluie | Ils salissent l'eau | Ils attirent les poissons | > Sans arbres, les berges s'effondrent et l'eau se charge de boue.
Quel geste économise l'électricité à la maison ? | Éteindre la lumière en quittant une pièce | Laisser la télévision allumée toute la nuit | Ouvrir le réfrigérateur sans raison | Allumer toutes les lampes en plein jour | > Économiser l'énergie réduit les dépenses et protège l'environnement.
Pourquoi faut-il balayer la cour et désherber autour des bâtiments ? | Pour enlever les déchets et les cachettes des serpents et moustiques | Pour salir les uniformes | Pour faire de la poussière | Pour empêcher les élèves de jouer | > Un environnement propre et dégagé est plus sain et plus sûr.
`)),
    // Sixième only
    T('f1', 1008, 'les-acteurs-de-la-communaute-educative', 'Vie scolaire: Les acteurs de la communauté éducative', [1], rows(`
Qui dirige un lycée au Cameroun ? | Le proviseur | Le directeur d'école primaire | Le maire | Le délégué de classe | > Le lycée est dirigé par un proviseur ; le collège d'enseignement secondaire (CES) par un directeur.
Qui seconde le proviseur dans l'organisation pédagogique ? | Le censeur | L'économe | Le gardien | Le cuisinier | > Les censeurs s'occupent des emplois du temps, des cours et des notes.
Qui gère l'argent et le matériel de l'établissement ? | L'intendant ou l'économe | Le surveillant de secteur | Le délégué de classe | Le professeur de sport | > L'intendant (ou économe) tient les comptes de l'établissement.
Qu'est-ce que l'APEE ? | L'association des parents d'élèves et des enseignants | Une équipe de football | Une banque | Un examen officiel | > L'APEE associe parents et enseignants à la vie de l'établissement.
Qui aide les élèves à choisir leur orientation et leurs études ? | Le conseiller d'orientation | Le censeur des examens du village | Le planton | Le chauffeur | > Le conseiller d'orientation accompagne les élèves dans leurs choix scolaires et professionnels.
Quel est le rôle du professeur principal d'une classe ? | Suivre la classe et faire le lien avec l'administration et les parents | Diriger tout le lycée | Corriger les copies de tous les professeurs | Fixer les frais de scolarité | > Il coordonne le suivi des élèves de sa classe.
Qui sont les membres de la communauté éducative ? | Les élèves, les enseignants, l'administration, le personnel d'appui et les parents | Seulement les élèves | Seulement les enseignants | Seulement le proviseur | > Tous contribuent, chacun à sa place, à la vie de l'établissement.
Qu'est-ce qu'un club scolaire ? | Un groupe d'élèves qui mènent ensemble une activité (santé, environnement, théâtre…) | Une salle de classe | Un examen | Une sanction | > Les clubs permettent d'apprendre autrement et de servir la communauté.
Quel ministère s'occupe des lycées et collèges au Cameroun ? | Le ministère des Enseignements secondaires | Le ministère de la Défense | Le ministère des Transports | Le ministère du Commerce | > Le MINESEC a la charge de l'enseignement secondaire.
Quel ministère est chargé de l'école primaire ? | Le ministère de l'Éducation de base | Le ministère de l'Enseignement supérieur | Le ministère des Sports | Le ministère des Mines | > Le MINEDUB s'occupe de la maternelle et du primaire.
Comment appelle-t-on l'examen de fin de premier cycle de l'enseignement secondaire francophone ? | Le BEPC | Le Baccalauréat | Le CEP | Le Probatoire | > Le BEPC se passe en classe de Troisième.
Quel examen passe-t-on en classe de Première ? | Le Probatoire | Le BEPC | Le CEP | Le Baccalauréat | > Le Probatoire se passe en Première ; il précède le Baccalauréat de Terminale.
Qui est l'élève chargé de représenter sa classe ? | Le délégué de classe | Le chef de quartier | Le surveillant général | L'intendant | > Il est élu par ses camarades et les représente.
`)),
    T('f1', 1009, 'les-valeurs-morales', 'Morale: Les valeurs morales', [1], rows(`
Qu'est-ce que l'honnêteté ? | Dire la vérité et ne pas prendre le bien d'autrui | Savoir mentir sans se faire prendre | Garder ce qu'on trouve | Copier sur son voisin | > L'honnête homme est loyal et respecte le bien des autres.
Qu'est-ce que la tolérance ? | Accepter les différences des autres (opinions, religions, cultures) | Imposer ses idées par la force | Se moquer des autres | Rejeter ceux qui ne parlent pas notre langue | > La tolérance permet le vivre-ensemble dans la diversité.
Quel comportement montre la solidarité ? | Aider un camarade malade à rattraper ses cours | Se moquer d'un camarade en difficulté | Garder ses cahiers pour soi | Ignorer un voisin dans le besoin | > Être solidaire, c'est aider ceux qui en ont besoin.
Quel comportement est un exemple de probité ? | Rendre la monnaie en trop à un commerçant | Garder la monnaie en trop | Voler un cahier | Tricher à un examen | > La probité, c'est l'honnêteté rigoureuse dans ses actes.
Qu'est-ce que le courage au travail ? | Faire ses efforts même quand la tâche est difficile | Abandonner dès la première difficulté | Laisser les autres faire le travail | Copier les devoirs | > Le courage et la persévérance mènent à la réussite.
Qu'est-ce que la politesse ? | Un ensemble de bonnes manières envers les autres | Le fait de parler fort | Le fait de couper la parole | Le fait de ne saluer personne | > Saluer, remercier, s'excuser sont des marques de politesse.
Que faire si l'on a blessé un camarade par ses paroles ? | Lui présenter des excuses | Recommencer | Le menacer | Faire comme si de rien n'était | > Reconnaître sa faute et s'excuser répare la relation.
Qu'est-ce que le respect du bien d'autrui ? | Ne pas prendre, abîmer ou utiliser sans permission ce qui appartient aux autres | Prendre ce qui nous plaît | Emprunter sans jamais rendre | Casser les objets des autres | > Le bien d'autrui doit être respecté comme on voudrait que le sien le soit.
Pourquoi le mensonge est-il une mauvaise chose ? | Il détruit la confiance entre les personnes | Il rend plus intelligent | Il est toujours sans conséquence | Il aide à réussir ses études | > Sans confiance, la vie en famille et en société devient difficile.
Quelle attitude montre le sens du partage ? | Partager son goûter avec un camarade qui n'en a pas | Manger seul en cachette | Jeter la nourriture | Vendre son goûter très cher | > Le partage est une forme de générosité.
Qu'est-ce que la loyauté envers un ami ? | Lui rester fidèle et sincère | Le trahir quand il a des ennuis | Révéler ses secrets | Se moquer de lui | > La loyauté, c'est la fidélité à ses engagements.
Qu'est-ce que le pardon ? | Renoncer à se venger d'une offense | Se venger plus fort | Garder rancune toute sa vie | Frapper celui qui nous a offensé | > Pardonner permet de rétablir la paix.
`)),
    T('f1', 1010, 'les-maladies-courantes', 'Santé: Les maladies courantes et leur prévention', [1], rows(`
Comment se transmet le VIH/sida ? | Par le sang, les rapports sexuels non protégés et de la mère à l'enfant | En serrant la main | En partageant une salle de classe | Par les piqûres de moustique | > Le VIH ne se transmet pas par les contacts de la vie courante.
Comment éviter les vers intestinaux ? | Se laver les mains, bien cuire les aliments et se déparasiter | Marcher pieds nus dans la boue | Boire l'eau du caniveau | Manger sans se laver les mains | > Les vers entrent par la bouche ou par la peau (pieds nus) ; l'hygiène les évite.
Quelle maladie la vaccination a-t-elle permis de faire presque disparaître dans le monde ? | La poliomyélite | Le paludisme | Le rhume | La carie | > La polio est presque éliminée grâce aux campagnes de vaccination.
Quel est un signe courant du paludisme ? | La fièvre | Les cheveux blancs | La croissance rapide | Les ongles longs | > Fièvre, frissons, maux de tête : il faut consulter et faire un test.
Comment éviter la fièvre typhoïde ? | Boire de l'eau potable et consommer des aliments propres | Dormir plus | Marcher au soleil | Manger très épicé | > La typhoïde se transmet par l'eau et les aliments contaminés.
Pourquoi ne faut-il pas prendre les médicaments d'une autre personne ? | Ils peuvent ne pas convenir à sa maladie ou être dangereux | Parce qu'ils sont trop chers | Parce qu'ils sont sucrés | Parce qu'ils font grandir | > Seul un agent de santé peut prescrire le bon médicament et la bonne dose.
Qu'est-ce que la rougeole ? | Une maladie contagieuse que le vaccin permet d'éviter | Une maladie des plantes | Une blessure de sport | Une maladie des yeux due aux écrans | > La rougeole, très contagieuse, se prévient par la vaccination.
Quelle habitude aide à rester en bonne santé ? | Faire régulièrement du sport | Dormir trois heures par nuit | Manger seulement des sucreries | Rester toujours assis | > L'activité physique renforce le cœur, les muscles et les os.
Comment s'appelle la lutte contre les moustiques par l'élimination de leurs lieux de ponte ? | La lutte antivectorielle | La vaccination | Le dépistage | La quarantaine | > Supprimer les eaux stagnantes réduit le nombre de moustiques, vecteurs du paludisme.
Quel geste protège des maladies transmises par le sang ? | Ne jamais partager rasoirs, lames ou seringues | Partager sa brosse à dents | Utiliser la même aiguille pour tous | Toucher les plaies sans protection | > Le sang peut transmettre le VIH et les hépatites.
Pourquoi faut-il dépister tôt une maladie ? | Pour la soigner plus efficacement | Pour la transmettre plus vite | Pour ne jamais se soigner | Pour éviter l'école | > Un traitement commencé tôt a plus de chances de réussir.
Comment appelle-t-on une maladie qui se transmet d'une personne à une autre ? | Une maladie contagieuse | Une maladie héréditaire | Une maladie imaginaire | Une maladie professionnelle | > Exemple : la grippe, la rougeole, le choléra.
`)),
    T('f1', 1011, 'les-dangers-domestiques', 'Sécurité: Les dangers à la maison', [1], rows(`
Pourquoi faut-il ranger les médicaments hors de portée des enfants ? | Pour éviter les empoisonnements | Pour qu'ils restent froids | Pour qu'ils sentent bon | Pour les vendre | > Un enfant peut avaler des comprimés en croyant que ce sont des bonbons.
Que faut-il faire si un appareil électrique fume ? | Couper le courant sans toucher l'appareil avec les mains mouillées | Y verser de l'eau | Le toucher pour voir s'il est chaud | Continuer à l'utiliser | > L'eau conduit l'électricité ; on coupe d'abord le courant.
Pourquoi ne faut-il pas mettre du pétrole dans une bouteille de boisson ? | Quelqu'un pourrait le boire par erreur | Parce que le pétrole s'évapore | Parce que la bouteille fond | Pour économiser | > Les produits dangereux doivent rester dans des récipients étiquetés.
Où doit-on placer une lampe à pétrole allumée ? | Sur un support stable, loin des rideaux et des enfants | Sur le lit | Par terre près des vêtements | Sous la table | > Une lampe renversée peut provoquer un incendie.
Que faire en cas de brûlure légère ? | Refroidir la brûlure sous l'eau fraîche pendant plusieurs minutes | Y mettre de l'huile | Y mettre du sable | Percer les cloques | > L'eau fraîche limite l'étendue de la brûlure.
Pourquoi ne faut-il pas toucher une prise électrique avec les doigts ou un objet métallique ? | Risque d'électrocution | Risque de panne de télévision | Risque de rouille | Aucun risque | > Le courant électrique peut provoquer des brûlures graves ou la mort.
Comment éviter les chutes des petits enfants ? | Ne pas les laisser seuls près des escaliers, fenêtres ou puits | Les laisser grimper partout | Les laisser jouer sur le toit | Leur donner des couteaux | > La surveillance des petits enfants évite de nombreux accidents.
Que faut-il faire d'un couteau après usage ? | Le ranger hors de portée des petits enfants | Le laisser par terre | Le donner à un bébé | Le cacher dans le lit | > Les objets coupants doivent être rangés en lieu sûr.
Pourquoi faut-il fermer le gaz après avoir cuisiné ? | Une fuite de gaz peut provoquer une explosion ou un incendie | Pour que la nourriture refroidisse | Pour économiser l'eau | Pour éteindre la lumière | > Une bouteille de gaz ouverte est un danger permanent.
Pourquoi ne faut-il pas faire brûler un réchaud à charbon dans une chambre fermée ? | Il dégage un gaz toxique, le monoxyde de carbone | Il fait trop de lumière | Il attire les moustiques | Il fait trop de bruit | > Le monoxyde de carbone, invisible et sans odeur, peut tuer pendant le sommeil.
`)),
    ...moreTopics(),
  ];
}

function moreTopics() {
  return [
    T('f1', 1012, 'le-quartier-et-la-commune', 'Citoyenneté: Le quartier, le village et la commune', [1, 2], rows(`
Qui est l'autorité traditionnelle d'un village ? | Le chef du village | Le proviseur | Le délégué de classe | Le commissaire de police | > Le chef traditionnel est le garant des coutumes et un auxiliaire de l'administration.
Qui dirige une commune ? | Le maire | Le gouverneur | Le proviseur | Le chef de famille | > Le maire, élu par le conseil municipal, dirige la commune.
Où déclare-t-on la naissance d'un enfant pour obtenir son acte de naissance ? | Au centre d'état civil | Au marché | À la gendarmerie seulement | À l'école | > Le centre d'état civil (souvent à la mairie) établit l'acte de naissance.
Quel service la commune rend-elle souvent aux habitants ? | L'entretien des marchés et l'enlèvement des ordures | La fabrication de la monnaie | La défense des frontières | La nomination des ministres | > La commune gère les affaires locales : marchés, voirie, état civil, propreté.
Qu'est-ce qu'un bon voisin ? | Quelqu'un qui respecte la tranquillité des autres et les aide au besoin | Quelqu'un qui fait du bruit toute la nuit | Quelqu'un qui jette ses ordures chez les autres | Quelqu'un qui vole les poules | > Le bon voisinage repose sur le respect et l'entraide.
Pourquoi les habitants d'un quartier se réunissent-ils en comité de développement ? | Pour améliorer ensemble leur cadre de vie | Pour se disputer | Pour élire le Président de la République | Pour fermer l'école | > Les comités de développement organisent des travaux d'intérêt commun (routes, puits, propreté).
Qui assure la sécurité des personnes et des biens dans le quartier ? | La police et la gendarmerie | Les commerçants | Les élèves | Les chauffeurs de taxi | > Les forces de maintien de l'ordre protègent la population.
Quel numéro appelle-t-on pour joindre la police au Cameroun ? | Le 117 | Le 112 | Le 911 | Le 999 | > Le 117 est le numéro de la police ; le 118 celui des sapeurs-pompiers.
Quel numéro appelle-t-on pour joindre les sapeurs-pompiers au Cameroun ? | Le 118 | Le 117 | Le 113 | Le 120 | > Les sapeurs-pompiers interviennent en cas d'incendie, d'accident ou d'inondation.
Que signifie le respect du bien public ? | Prendre soin des routes, écoles, fontaines et lampadaires de tous | Casser les lampadaires | Écrire sur les murs de l'école | Prendre les bancs publics chez soi | > Le bien public est payé par tous et sert à tous.
Pourquoi faut-il payer les impôts et taxes ? | Pour financer les services publics comme les écoles et les hôpitaux | Pour enrichir les voisins | Pour acheter des jouets | Ce n'est jamais obligatoire | > Les impôts permettent à l'État et aux communes de fonctionner.
Qu'est-ce qu'un chef de quartier ? | Un auxiliaire de l'administration qui représente les habitants d'un quartier | Un ministre | Un juge de la Cour suprême | Un député | > Le chef de quartier ou de bloc relaie les informations entre l'administration et les habitants.
Pourquoi faut-il participer aux réunions du quartier ? | Pour prendre part aux décisions qui concernent tous les habitants | Pour se disputer | Pour ne pas payer l'électricité | Parce qu'on y distribue de l'argent | > La participation aux affaires locales est un acte de citoyenneté.
Comment appelle-t-on l'ensemble des habitants d'une commune ? | La population communale (les administrés) | Les députés | Les sénateurs | Les ministres | > Les habitants d'une commune sont administrés par le conseil municipal et le maire.
`)),
    T('f1', 1013, 'les-premiers-secours', 'Sécurité: Les premiers gestes de secours', [1, 2], rows(`
Qu'est-ce que « porter secours » ? | Aider une personne en danger sans se mettre soi-même en danger | Regarder sans rien faire | Prendre une photo | S'enfuir | > Le premier geste est souvent d'alerter les secours.
Que faut-il dire quand on appelle les secours ? | Où l'on est, ce qui s'est passé et l'état des victimes | Seulement son nom | Une blague | Rien, il faut raccrocher | > Ces informations permettent aux secours d'intervenir vite et au bon endroit.
Que faire si un camarade saigne du nez ? | Le faire asseoir, tête penchée en avant, et pincer le nez | Lui faire pencher la tête en arrière | Le faire courir | Lui donner à manger | > La tête en avant évite d'avaler le sang.
Que faire pour une petite plaie ? | La nettoyer à l'eau propre et au savon puis la couvrir d'un pansement | La laisser sale | Y mettre de la terre | La lécher | > Une plaie propre et protégée guérit sans s'infecter.
Que faire si une personne a pris une décharge électrique et touche encore le fil ? | Couper le courant avant de la toucher | La tirer à mains nues | Verser de l'eau sur elle | La secouer | > On ne touche la victime qu'une fois le courant coupé, sinon on est électrocuté à son tour.
Que faut-il faire de la trousse de secours de la classe ? | La garder complète et connue de tous | La vider pour jouer | La cacher | La vendre | > Une trousse de secours doit être accessible et complète.
Que faire si les vêtements d'une personne prennent feu ? | La faire rouler au sol ou l'envelopper dans une couverture | La faire courir | Souffler sur les flammes | Lui jeter de l'essence | > Courir attise les flammes ; étouffer le feu l'éteint.
Que faire si un camarade s'évanouit dans la cour ? | Prévenir un adulte, l'allonger et le protéger de la foule | Lui verser de l'eau dans la bouche | Le laisser seul | Le relever de force | > On allonge la personne, on dégage l'espace et on appelle un adulte ou les secours.
Pourquoi ne faut-il pas donner à boire à une personne inconsciente ? | Elle risque de s'étouffer | Elle n'a jamais soif | L'eau est rare | Cela la réveille trop vite | > Une personne inconsciente ne peut pas avaler correctement.
Qu'est-ce que la Croix-Rouge ? | Un mouvement humanitaire qui porte secours aux victimes | Un parti politique | Une équipe de football | Une entreprise de transport | > La Croix-Rouge camerounaise forme aux premiers secours et aide les victimes.
`)),
    T('f1', 1014, 'l-etat-civil-de-l-enfant', "Citoyenneté: L'état civil de l'enfant", [1], rows(`
Quel document établit la date et le lieu de naissance d'une personne ? | L'acte de naissance | Le bulletin de notes | La carte de vaccination | Le certificat de scolarité | > L'acte de naissance est la base de l'état civil.
Pourquoi faut-il déclarer une naissance dans les délais ? | Pour que l'enfant obtienne facilement son acte de naissance | Pour payer moins d'impôts | Pour choisir son école | Pour voter plus tôt | > Une déclaration tardive demande des démarches supplémentaires, parfois un jugement.
Quel examen officiel exige un acte de naissance pour l'inscription ? | Le BEPC | Le match de football du quartier | La fête d'anniversaire | La messe du dimanche | > Les examens officiels exigent une pièce d'état civil.
Comment appelle-t-on le registre où l'on inscrit naissances, mariages et décès ? | Le registre d'état civil | Le cahier de textes | Le registre du commerce | Le journal de classe | > L'état civil enregistre les grands événements de la vie d'une personne.
Qu'est-ce qu'un acte de décès ? | Le document qui constate officiellement la mort d'une personne | Un certificat médical d'aptitude | Un bulletin de notes | Une carte d'électeur | > C'est un acte d'état civil, comme l'acte de naissance et l'acte de mariage.
Un enfant sans acte de naissance risque… | De ne pas pouvoir passer les examens officiels | De grandir plus vite | D'avoir de meilleures notes | D'être dispensé d'école | > Sans acte de naissance, l'enfant a du mal à faire valoir ses droits.
Qui signe l'acte de naissance ? | L'officier d'état civil | Le directeur d'école | Le médecin seulement | L'enfant | > L'officier d'état civil dresse et signe l'acte.
Quel renseignement figure sur l'acte de naissance ? | Les noms de l'enfant et de ses parents | Les notes scolaires | Le groupe sanguin | La taille de l'enfant | > L'acte indique notamment les noms, la date et le lieu de naissance, et la filiation.
Que doit-on faire d'un acte de naissance ? | Le conserver soigneusement et en faire des copies certifiées | Le plier et le jeter | L'utiliser comme brouillon | Le donner à un inconnu | > L'original est précieux : on utilise des copies certifiées conformes.
Qu'est-ce que la filiation ? | Le lien juridique entre un enfant et ses parents | Le nom de l'école | La liste des amis | La nationalité d'un voisin | > L'acte de naissance établit la filiation de l'enfant.
`)),
    T('f1', 1015, 'les-symboles-au-quotidien', "Symboles: Le respect des symboles de l'État", [1], rows(`
Que fait-on chaque lundi matin dans de nombreux établissements scolaires ? | La montée des couleurs | Les compositions trimestrielles | La remise des bulletins | La fête de fin d'année | > On hisse le drapeau et on chante l'hymne national.
Comment doit-on se tenir pendant la montée des couleurs ? | Debout, immobile et silencieux (au garde-à-vous) | Assis en bavardant | En courant | En mangeant | > C'est une marque de respect envers la Nation.
En combien de bandes verticales le drapeau du Cameroun est-il divisé ? | Trois | Deux | Quatre | Cinq | > Trois bandes verticales égales : vert, rouge, jaune.
Sur quelle bande du drapeau se trouve l'étoile ? | Sur la bande rouge, au centre | Sur la bande verte | Sur la bande jaune | Dans un coin | > L'étoile jaune (d'or) est au centre de la bande rouge.
Dans quelles langues l'hymne national peut-il être chanté ? | En français et en anglais | Seulement en français | Seulement en anglais | En latin | > Le Cameroun est bilingue ; l'hymne existe dans les deux langues officielles.
Quel texte fixe le drapeau, l'hymne et la devise du Cameroun ? | La Constitution | Le règlement intérieur | Le Code de la route | Le code électoral | > L'article 1er de la Constitution les décrit.
Quelle est la capitale du Cameroun ? | Yaoundé | Douala | Garoua | Bamenda | > Yaoundé est la capitale politique ; Douala est la capitale économique.
Que faut-il faire d'un drapeau national déchiré ? | Le remplacer par un drapeau en bon état | Le garder déchiré au mât | S'en servir de torchon | Le piétiner | > Le drapeau, symbole de la Nation, doit être respecté.
Comment appelle-t-on le cachet officiel de l'État qui authentifie certains actes ? | Le sceau | Le timbre-poste | Le badge | Le logo | > Le sceau fait partie des symboles de l'État cités par la Constitution.
Quelles inscriptions portent les armoiries du Cameroun ? | Le nom de l'État en français et en anglais et la devise | Les noms de tous les présidents | La date du jour | Le nom de la capitale seulement | > « République du Cameroun – Republic of Cameroon » et « Paix – Travail – Patrie ».
`)),
    // ---------------- Quatrième and Troisième ----------------
    T('f3', 3001, 'regions-et-chefs-lieux', 'Organisation administrative: Les régions et leurs chefs-lieux', [3, 4], regionQuestions()),
    T('f3', 3002, 'autorites-administratives', 'Organisation administrative: Départements, arrondissements et autorités', [3, 4], [...departementQuestions(), ...rows(`
Combien de régions compte le Cameroun ? | Dix | Huit | Douze | Cinquante-huit | > Depuis 1983 le pays compte dix unités de ce niveau, appelées régions depuis 2008.
Combien de départements compte le Cameroun ? | Cinquante-huit | Dix | Trois cent soixante | Quarante-neuf | > Les dix régions sont divisées en 58 départements.
Qui représente l'État dans une région ? | Le gouverneur | Le préfet | Le sous-préfet | Le maire | > Le gouverneur est nommé par décret du Président de la République.
Qui est à la tête d'un département ? | Le préfet | Le gouverneur | Le sous-préfet | Le chef de canton | > Le préfet représente l'État dans le département.
Qui est à la tête d'un arrondissement ? | Le sous-préfet | Le préfet | Le gouverneur | Le maire | > L'arrondissement est la plus petite circonscription administrative dirigée par un sous-préfet.
Dans l'ordre, de la plus grande à la plus petite, les circonscriptions administratives sont : | Région, département, arrondissement | Arrondissement, région, département | Département, région, arrondissement | Région, arrondissement, département | > La région se divise en départements, eux-mêmes divisés en arrondissements.
Quel ministère encadre les gouverneurs, préfets et sous-préfets ? | Le ministère de l'Administration territoriale | Le ministère de la Santé | Le ministère des Finances | Le ministère de la Culture | > Le MINAT a la charge de l'administration territoriale.
Comment appelle-t-on les chefferies traditionnelles selon leur importance ? | Chefferies de 1er, 2e et 3e degré | Chefferies A, B et C | Grandes, moyennes et petites communes | Régions, départements et arrondissements | > L'organisation des chefferies traditionnelles distingue trois degrés.
En 1983, la grande province du Nord a été divisée en trois. Lesquelles ? | Adamaoua, Nord et Extrême-Nord | Nord, Nord-Ouest et Ouest | Est, Adamaoua et Centre | Nord, Sud et Est | > Avec le partage du Centre-Sud en Centre et Sud, le pays est passé de sept à dix provinces.
Depuis quelle année les provinces s'appellent-elles régions ? | 2008 | 1960 | 1972 | 1996 | > Un décret de novembre 2008 a transformé les provinces en régions, comme le prévoyait la Constitution de 1996.
`)]),
    T('f3', 3003, 'le-president-de-la-republique', 'Institutions: Le Président de la République', [3, 4], rows(`
Comment le Président de la République est-il élu ? | Au suffrage universel direct, égal et secret | Par les députés seulement | Par les gouverneurs | Par tirage au sort | > L'article 6 de la Constitution prévoit l'élection au suffrage universel direct.
L'élection présidentielle au Cameroun se fait… | À la majorité des suffrages exprimés, en un seul tour | En trois tours | Par les chefs traditionnels | Par le Sénat | > Le candidat qui obtient le plus de voix est élu, sans second tour.
Quel âge minimum faut-il avoir pour être candidat à l'élection présidentielle ? | 35 ans | 20 ans | 23 ans | 50 ans | > La Constitution exige au moins 35 ans révolus à la date de l'élection.
Qui nomme le Premier ministre ? | Le Président de la République | L'Assemblée nationale | Le Sénat | Le Conseil constitutionnel | > Le Président nomme le Premier ministre et, sur sa proposition, les membres du gouvernement.
Le Président de la République est le chef… | De l'État et le chef suprême des forces armées | Du gouvernement local d'une commune | D'un parti seulement | De la Cour suprême | > Il incarne l'unité nationale, définit la politique de la Nation et commande les forces armées.
Qui définit la politique de la Nation selon la Constitution ? | Le Président de la République | Le maire de Yaoundé | Le gouverneur du Centre | Le Conseil économique et social | > Le gouvernement met en œuvre la politique définie par le Président.
Comment s'appelle l'acte par lequel le Président prend une décision individuelle, comme une nomination ? | Un décret | Une loi | Un arrêt | Un plébiscite | > Le Président nomme par décret ; la loi, elle, est votée par le Parlement.
Que fait le Président de la République après le vote d'une loi par le Parlement ? | Il la promulgue | Il l'annule toujours | Il la vote une seconde fois seul | Il l'envoie à l'ONU | > La promulgation rend la loi exécutoire.
Qui est le garant de l'indépendance du pouvoir judiciaire ? | Le Président de la République | Le maire | Le préfet | Le chef de quartier | > La Constitution fait du Président le garant de l'indépendance de la magistrature.
Qui accrédite les ambassadeurs du Cameroun auprès des États étrangers ? | Le Président de la République | Le président du Sénat | Le gouverneur du Littoral | Le ministre des Sports | > Le Président conduit la politique étrangère de la Nation.
Qui peut soumettre un projet de loi au référendum ? | Le Président de la République | Un maire | Un préfet | Un député seul | > Le Président peut consulter directement le peuple par référendum.
Que signifie la « vacance de la présidence » ? | La situation où le Président ne peut plus exercer (décès, démission, empêchement définitif) | Les congés annuels du Président | Un voyage du Président | Une fête nationale | > En cas de vacance, l'intérim est assuré par le président du Sénat.
En cas de vacance de la présidence, dans quel délai l'élection d'un nouveau Président doit-elle avoir lieu ? | Entre 20 et 120 jours après l'ouverture de la vacance | Dans les 24 heures | Après 7 ans | Après 5 ans | > La Constitution fixe ce délai pour éviter un vide durable.
Où se trouve le palais présidentiel ? | À Yaoundé, au palais de l'Unité | À Douala | À Garoua | À Buea | > Le palais de l'Unité, à Etoudi, est le siège de la présidence.
`)),
    T('f3', 3004, 'le-parlement', 'Institutions: Le Parlement et le vote de la loi', [3, 4], rows(`
Quelle est la durée du mandat des députés à l'Assemblée nationale ? | Cinq ans | Sept ans | Neuf ans | Deux ans | > Les députés sont élus pour cinq ans au suffrage universel direct.
Quelle est la durée du mandat des sénateurs ? | Cinq ans | Sept ans | Trois ans | Dix ans | > Les sénateurs ont un mandat de cinq ans.
Combien de sénateurs chaque région compte-t-elle ? | Dix | Sept | Trois | Vingt | > Chaque région a dix sénateurs : sept élus et trois nommés par le Président.
Comment sont désignés 70 des 100 sénateurs ? | Élus au suffrage universel indirect | Nommés par le Premier ministre | Tirés au sort | Élus par les élèves | > Ils sont élus par des grands électeurs (conseillers municipaux et régionaux) ; les 30 autres sont nommés.
Qui nomme 30 sénateurs ? | Le Président de la République | Le président de l'Assemblée nationale | Les gouverneurs | Le Conseil constitutionnel | > Trois par région sont nommés par le Président de la République.
Qui représente les collectivités territoriales décentralisées au Parlement ? | Le Sénat | L'Assemblée nationale | Le gouvernement | La Cour suprême | > La Constitution confie au Sénat la représentation des collectivités territoriales.
Quelle est la mission principale du Parlement en plus de voter les lois ? | Contrôler l'action du gouvernement | Juger les délits | Nommer les préfets | Diriger l'armée | > Questions orales et écrites, commissions d'enquête : le Parlement contrôle le gouvernement.
Où siège l'Assemblée nationale ? | À Yaoundé | À Douala | À Buea | À Bafoussam | > Les chambres du Parlement siègent à Yaoundé, la capitale.
Qui a l'initiative des lois au Cameroun ? | Le Président de la République et les membres du Parlement | Les maires seulement | Les gouverneurs | Les juges | > L'initiative appartient concurremment au Président (projets de loi) et aux parlementaires (propositions de loi).
Comment appelle-t-on un texte de loi déposé par des parlementaires ? | Une proposition de loi | Un projet de loi | Un décret | Un arrêté | > Venant du gouvernement, c'est un projet de loi ; venant des parlementaires, une proposition de loi.
Comment appelle-t-on un texte de loi déposé par le gouvernement au nom du Président ? | Un projet de loi | Une proposition de loi | Une pétition | Un jugement | > Le projet de loi vient de l'exécutif.
Combien de sessions ordinaires le Parlement tient-il chaque année ? | Trois | Une | Six | Douze | > Les chambres se réunissent en trois sessions ordinaires par an (mars, juin, novembre).
Pendant quelle session le Parlement examine-t-il en principe la loi de finances (le budget) ? | La session de novembre | La session de mars | La session de juin | Aucune | > Le budget de l'État pour l'année suivante est examiné en fin d'année.
Comment appelle-t-on la loi qui fixe les recettes et les dépenses de l'État pour l'année ? | La loi de finances | La loi fondamentale | Le code pénal | Le règlement intérieur | > Le Parlement vote chaque année la loi de finances.
`)),
    T('f3', 3005, 'justice-et-conseil-constitutionnel', 'Institutions: Le pouvoir judiciaire et le Conseil constitutionnel', [3, 4], rows(`
Par quelles juridictions le pouvoir judiciaire est-il exercé ? | La Cour suprême, les cours d'appel et les tribunaux | Le Sénat et l'Assemblée nationale | Les communes | Les chefferies seulement | > L'article 37 de la Constitution l'énonce.
Combien de membres compte le Conseil constitutionnel ? | Onze | Cinq | Quinze | Cent | > Onze membres, désignés pour un mandat de neuf ans non renouvelable.
Quelle est la durée du mandat des membres du Conseil constitutionnel ? | Neuf ans, non renouvelable | Cinq ans renouvelables | Sept ans | À vie pour tous | > Le mandat long et non renouvelable garantit leur indépendance.
Quel organe proclame les résultats définitifs de l'élection présidentielle ? | Le Conseil constitutionnel | ELECAM | Le Sénat | Le ministère de l'Administration territoriale | > ELECAM organise le scrutin ; le Conseil constitutionnel proclame les résultats.
Qui sont membres de droit du Conseil constitutionnel, à vie ? | Les anciens Présidents de la République | Les anciens maires | Les anciens députés | Les gouverneurs | > La Constitution prévoit qu'ils en sont membres de droit.
Quelles sont les chambres de la Cour suprême ? | Judiciaire, administrative et des comptes | Civile, militaire et sportive | Haute, moyenne et basse | Nationale et régionale | > La chambre des comptes contrôle notamment les comptes publics.
Quelle chambre de la Cour suprême contrôle les comptes des gestionnaires publics ? | La chambre des comptes | La chambre judiciaire | La chambre administrative | La chambre de commerce | > Elle juge les comptes des comptables publics.
Qui nomme les magistrats ? | Le Président de la République, assisté du Conseil supérieur de la magistrature | Les élèves | Les maires | Les chefs traditionnels | > Le Conseil supérieur de la magistrature donne son avis sur les nominations.
Comment appelle-t-on un juge professionnel ? | Un magistrat | Un huissier | Un notaire | Un greffier | > Le greffier assiste le juge ; l'huissier exécute les décisions ; le notaire rédige des actes.
Quel tribunal juge d'abord la plupart des affaires civiles et des délits ? | Le tribunal de première instance ou de grande instance | La Cour suprême | Le Conseil constitutionnel | Le Sénat | > Les affaires commencent devant les tribunaux ; on peut ensuite faire appel.
Comment appelle-t-on le recours contre un jugement devant une juridiction supérieure ? | L'appel | Le plébiscite | La promulgation | La motion de censure | > Faire appel, c'est demander qu'une cour d'appel juge à nouveau l'affaire.
Qui défend un accusé devant un tribunal ? | Un avocat | Un procureur | Un sous-préfet | Un maire | > Le procureur, lui, représente la société et requiert l'application de la loi.
Quel principe interdit au gouvernement de donner des ordres à un juge sur une affaire ? | L'indépendance de la justice | La décentralisation | Le bilinguisme | Le suffrage universel | > Le juge n'obéit qu'à la loi et à sa conscience.
`)),
    ...troisiemeTopics(),
  ];
}

function troisiemeTopics() {
  return [
    T('f3', 3006, 'la-constitution-de-1996', 'Constitution: La Constitution du 18 janvier 1996', [3, 4], rows(`
Quelle est la date de la Constitution actuelle du Cameroun ? | 18 janvier 1996 | 20 mai 1972 | 1er janvier 1960 | 1er octobre 1961 | > La loi n° 96/06 du 18 janvier 1996 a révisé la Constitution du 2 juin 1972.
Selon l'article 1er de la Constitution, le Cameroun est… | Un État unitaire décentralisé | Un État fédéral | Une monarchie | Une confédération | > « La République du Cameroun est un État unitaire décentralisé. »
Quelles sont les langues officielles selon la Constitution ? | L'anglais et le français, d'égale valeur | Le français seulement | L'anglais seulement | Le fulfulde et l'ewondo | > L'État garantit la promotion du bilinguisme sur toute l'étendue du territoire.
Selon la Constitution, à qui appartient la souveraineté nationale ? | Au peuple camerounais | Au gouvernement | À l'armée | Aux partis politiques | > Le peuple l'exerce par le Président, les parlementaires et le référendum.
À partir de quel âge un citoyen vote-t-il selon la Constitution ? | 20 ans | 18 ans | 21 ans | 25 ans | > Y participent tous les citoyens des deux sexes âgés d'au moins vingt ans.
Quelle révision importante de la Constitution a eu lieu en 2008 ? | La loi du 14 avril 2008, qui a notamment modifié l'article 6 sur le mandat présidentiel | La création de la République fédérale | L'indépendance | La création des provinces | > La révision de 2008 a supprimé la limitation du nombre de mandats présidentiels.
Comment appelle-t-on le texte qui ouvre la Constitution et proclame les droits et libertés ? | Le préambule | L'annexe | Le décret | L'arrêté | > Le préambule affirme l'attachement aux libertés de la DUDH et de la Charte africaine.
Selon la Constitution, le Cameroun est un État… | Démocratique, laïque et social | Religieux et militaire | Fédéral et royal | Sans lois | > La laïcité garantit la neutralité de l'État envers les religions.
Que signifie « État laïque » ? | L'État ne favorise aucune religion et respecte toutes les croyances | L'État impose une religion | L'État interdit toutes les religions | L'État est dirigé par des prêtres | > La liberté de religion est garantie ; l'État reste neutre.
Quelle est la loi fondamentale d'un pays, placée au-dessus de toutes les autres ? | La Constitution | Le décret | L'arrêté municipal | Le règlement intérieur | > Toute loi contraire à la Constitution peut être déclarée inconstitutionnelle.
Qui peut prendre l'initiative d'une révision de la Constitution ? | Le Président de la République et le Parlement | Les gouverneurs | Les maires | Les chefs traditionnels | > La révision peut ensuite être adoptée par le Parlement ou par référendum.
Quelle forme de l'État la Constitution interdit-elle de remettre en cause par une révision ? | La forme républicaine, l'unité et l'intégrité du territoire | Le nombre de ministres | Les horaires des écoles | Le nom des villes | > Aucune révision ne peut porter atteinte à la forme républicaine, à l'unité et à l'intégrité territoriale.
Avant 1996, quelle était la constitution du Cameroun unitaire ? | Celle du 2 juin 1972 | Celle du 1er septembre 1961 | Celle du 4 mars 1960 | Il n'y en avait pas | > La Constitution de 1972 a été adoptée après le référendum du 20 mai 1972.
Quelle institution consultative la Constitution prévoit-elle pour les questions économiques et sociales ? | Le Conseil économique et social | Le Conseil de sécurité | La CONAC | Le Conseil de discipline | > Il donne des avis sur les projets à caractère économique et social.
`)),
    T('f3', 3007, 'les-communes-et-les-regions', 'Décentralisation: Les communes et les régions', [3, 4], rows(`
Quelles sont les collectivités territoriales décentralisées prévues par la Constitution ? | Les régions et les communes | Les départements et les arrondissements | Les villages et les quartiers | Les ministères | > Départements et arrondissements sont des circonscriptions administratives, pas des collectivités.
Qu'est-ce que la décentralisation ? | Le transfert de compétences et de moyens de l'État vers des collectivités élues | Le regroupement de tous les pouvoirs à Yaoundé | La suppression des communes | La nomination des maires par l'État | > Les collectivités s'administrent librement par des conseils élus.
Qui élit les conseillers municipaux ? | Les électeurs de la commune, au suffrage universel direct | Le gouverneur | Le Sénat | Le préfet | > Les conseillers municipaux sont élus pour cinq ans.
Comment le maire est-il désigné ? | Il est élu par le conseil municipal parmi ses membres | Il est nommé par le préfet | Il est tiré au sort | Il est choisi par les élèves | > Le conseil municipal élit le maire et ses adjoints.
Quelle est la durée du mandat des conseillers municipaux ? | Cinq ans | Sept ans | Neuf ans | Deux ans | > Les élections municipales ont lieu tous les cinq ans, en principe en même temps que les législatives.
Quelle loi régit aujourd'hui la décentralisation au Cameroun ? | Le Code général des collectivités territoriales décentralisées de 2019 | Le Code de la route | Le code de la nationalité de 1968 | La loi de finances | > La loi du 24 décembre 2019 rassemble les règles applicables aux communes et aux régions.
Quelles régions bénéficient d'un statut spécial selon le Code de 2019 ? | Le Nord-Ouest et le Sud-Ouest | Le Centre et le Sud | L'Adamaoua et l'Est | Le Littoral et l'Ouest | > Ce statut tient compte de leur héritage anglophone (système éducatif et juridique).
Quel fonds aide les communes à financer leurs équipements ? | Le FEICOM | Le FMI | La BEAC | L'UNICEF | > Le Fonds spécial d'équipement et d'intervention intercommunale soutient les projets communaux.
Qu'est-ce que la tutelle de l'État sur les collectivités ? | Le contrôle de la légalité de leurs actes par l'État | La suppression de leurs conseils | La gestion de leur budget par les élèves | L'interdiction des élections locales | > Les collectivités sont autonomes, mais l'État veille au respect de la loi.
Quelle compétence est souvent transférée aux communes ? | La gestion des marchés, de l'état civil et de l'assainissement | La défense nationale | La politique étrangère | La monnaie | > Les compétences régaliennes restent à l'État.
Quel ministère est chargé de la décentralisation et du développement local ? | Le MINDDEVEL | Le MINESEC | Le MINSANTE | Le MINREX | > Le ministère de la Décentralisation et du Développement local a été créé en 2018.
Quand ont eu lieu les premières élections régionales au Cameroun ? | En décembre 2020 | En 1960 | En 1972 | En 1996 | > Les premiers conseils régionaux ont été élus le 6 décembre 2020.
Qui élit les conseillers régionaux représentant les départements ? | Les conseillers municipaux | Tous les électeurs inscrits | Les députés | Les gouverneurs | > Ce sont des élections au suffrage universel indirect ; des représentants du commandement traditionnel siègent aussi.
Qu'est-ce que l'autonomie financière d'une collectivité ? | Le fait d'avoir son propre budget et ses propres ressources | Le droit de battre monnaie | Le droit de ne payer personne | L'obligation de tout demander au Président | > Les collectivités votent leur budget et perçoivent des recettes propres.
`)),
    T('f3', 3008, 'droits-et-libertes-fondamentaux', "Droits de l'homme: Droits et libertés fondamentaux", [3, 4], rows(`
Quand la Déclaration universelle des droits de l'homme a-t-elle été adoptée ? | Le 10 décembre 1948 | Le 24 octobre 1945 | Le 20 novembre 1989 | Le 25 mai 1963 | > Elle a été adoptée à Paris par l'Assemblée générale des Nations unies.
Combien d'articles compte la Déclaration universelle des droits de l'homme ? | 30 | 10 | 54 | 100 | > Elle comporte trente articles.
Quel texte africain protège les droits de l'homme ? | La Charte africaine des droits de l'homme et des peuples | Le traité de la CEMAC | L'Acte de Berlin | Le code électoral | > Adoptée en 1981 à Nairobi, elle est aussi appelée Charte de Banjul.
Lequel de ces droits est un droit civil et politique ? | Le droit de vote | Le droit au logement | Le droit à un environnement sain | Le droit au développement | > Les droits civils et politiques protègent la personne et sa participation à la vie publique.
Lequel de ces droits est un droit économique et social ? | Le droit au travail | La liberté d'expression | Le droit de vote | Le droit à un procès équitable | > Travail, santé, éducation, logement : ce sont des droits économiques et sociaux.
Que signifie la présomption d'innocence ? | Toute personne accusée est innocente tant que sa culpabilité n'a pas été prouvée | Tout accusé est coupable | Seuls les riches sont innocents | La police décide de la peine | > Elle figure dans la DUDH et dans le préambule de la Constitution.
Quel acte est interdit par les droits de l'homme en toutes circonstances ? | La torture | Le vote | La prière | Le travail | > Nul ne peut être soumis à la torture ni à des traitements cruels.
Qu'est-ce que l'égalité devant la loi ? | La loi est la même pour tous | Les riches ont plus de droits | Les hommes ont plus de droits que les femmes | Les fonctionnaires ne sont pas jugés | > Tous les citoyens sont égaux en droits et en devoirs.
Où se trouve la Cour africaine des droits de l'homme et des peuples ? | À Arusha (Tanzanie) | À Yaoundé | À Addis-Abeba | À Dakar | > La Cour africaine siège à Arusha.
Quelle est la limite de la liberté d'expression ? | Le respect des droits des autres et de l'ordre public | Il n'y a aucune limite | Seul le gouvernement peut s'exprimer | On ne peut parler qu'en français | > La diffamation et l'appel à la haine sont punis par la loi.
Comment appelle-t-on le droit de ne pas être arrêté sans raison légale ? | La sûreté (protection contre la détention arbitraire) | La liberté de culte | Le droit de propriété | Le droit de grève | > Nul ne peut être arrêté ou détenu arbitrairement.
Quel article de la DUDH commence par « Tous les êtres humains naissent libres et égaux en dignité et en droits » ? | L'article 1er | L'article 30 | L'article 10 | L'article 21 | > C'est le premier article de la Déclaration de 1948.
`)),
    T('f3', 3009, 'la-lutte-contre-la-corruption', 'Éthique: La lutte contre la corruption', [3, 4], rows(`
Qu'est-ce que la corruption ? | Le fait d'offrir ou d'accepter un avantage pour obtenir un acte contraire au devoir | Le fait de payer ses impôts | Le fait de travailler dur | Le fait de rendre service gratuitement | > Celui qui donne et celui qui reçoit sont tous deux coupables.
Quel organisme public lutte contre la corruption au Cameroun ? | La CONAC | La CEMAC | L'UNESCO | Le FEICOM | > La Commission nationale anti-corruption a été créée en 2006.
Qu'est-ce que le détournement de fonds publics ? | S'approprier l'argent de l'État confié à sa gestion | Donner de l'argent à une œuvre de charité | Payer les salaires | Voter le budget | > C'est un crime grave puni par la loi.
Quelle juridiction a été créée en 2011 pour juger les détournements importants de fonds publics ? | Le Tribunal criminel spécial | Le Conseil constitutionnel | Le tribunal coutumier | La Haute Cour de justice | > Le Tribunal criminel spécial juge les atteintes importantes à la fortune publique.
Qu'est-ce que le favoritisme ? | Accorder un avantage injuste à un proche | Récompenser le meilleur élève après un concours honnête | Aider un voisin malade | Saluer son professeur | > Le favoritisme viole l'égalité des chances.
Un élève propose de l'argent à un surveillant pour effacer ses absences. C'est… | Une tentative de corruption | Un acte de solidarité | Un acte de civisme | Un droit de l'élève | > Offrir un avantage pour obtenir un passe-droit est de la corruption.
Quelle conséquence la corruption a-t-elle sur un pays ? | Elle freine le développement et crée l'injustice | Elle enrichit tout le monde | Elle améliore les routes | Elle renforce la confiance | > L'argent détourné manque aux écoles, aux hôpitaux et aux routes.
Que prévoit l'article 66 de la Constitution ? | La déclaration de leurs biens et avoirs par certains responsables publics | La création des régions | La devise nationale | Le droit de grève | > Il vise à prévenir l'enrichissement illicite des responsables publics.
Que signifie « bonne gouvernance » ? | Gérer les affaires publiques avec transparence, efficacité et responsabilité | Gouverner sans rendre de comptes | Garder les informations secrètes | Dépenser sans contrôle | > Transparence, redevabilité et participation en sont les principes.
Que faire si un agent public exige de l'argent pour un service gratuit ? | Refuser et le signaler aux autorités compétentes | Payer sans rien dire | Payer deux fois | Le féliciter | > Dénoncer la corruption est un acte citoyen.
Qu'est-ce que le népotisme ? | Favoriser les membres de sa famille dans l'attribution des postes | Respecter les règles des concours | Payer ses impôts à temps | Aider l'école du quartier | > C'est une forme de favoritisme fondée sur la parenté.
Comment appelle-t-on le fait de s'enrichir sans pouvoir justifier l'origine de ses biens ? | L'enrichissement illicite | L'épargne | L'héritage | Le salaire | > La loi sanctionne les richesses dont l'origine licite ne peut être prouvée.
`)),
    T('f3', 3010, 'environnement-et-ressources', "Environnement: Les ressources naturelles et leur protection", [3, 4], rows(`
Qu'est-ce que la déforestation ? | La destruction des forêts | La plantation d'arbres | La protection des animaux | La construction d'écoles | > Coupe abusive, agriculture sur brûlis et feux de brousse en sont les causes.
Quelle réserve du Sud-Est du Cameroun est inscrite au patrimoine mondial de l'UNESCO ? | La réserve de faune du Dja | Le parc de la Bénoué | Le lac Tchad | Le mont Cameroun | > La réserve du Dja est classée au patrimoine mondial depuis 1987.
Dans quelle région se trouve le parc national de Waza ? | L'Extrême-Nord | Le Sud | Le Littoral | L'Ouest | > Waza est une aire protégée de savane, célèbre pour ses éléphants, lions et girafes.
Qu'est-ce que le braconnage ? | La chasse illégale des animaux | La pêche autorisée | L'élevage des poules | La culture du maïs | > Le braconnage menace des espèces comme l'éléphant ou le gorille.
Qu'est-ce que le développement durable ? | Un développement qui répond aux besoins actuels sans compromettre ceux des générations futures | Produire le plus possible sans limite | Arrêter toute activité économique | Couper toute la forêt | > Il concilie économie, société et environnement.
Pourquoi la désertification menace-t-elle le Nord du Cameroun ? | Faibles pluies, déboisement et surpâturage appauvrissent les sols | Trop de forêts | Trop de neige | Trop de rivières | > L'opération « Sahel vert » vise à reboiser ces régions.
Quelle est la cause principale du réchauffement climatique ? | Les gaz à effet de serre émis par les activités humaines | Les pluies abondantes | La Lune | Les arbres | > Le dioxyde de carbone issu des combustibles fossiles et de la déforestation retient la chaleur.
Quel gaz les arbres absorbent-ils pour leur croissance ? | Le dioxyde de carbone | L'oxygène seulement | L'azote seulement | Le méthane seulement | > Par la photosynthèse, les arbres absorbent le CO<sub>2</sub> et rejettent de l'oxygène.
Qu'est-ce qu'une aire protégée ? | Un espace naturel où les activités humaines sont réglementées pour protéger la nature | Un marché couvert | Une zone industrielle | Un quartier résidentiel | > Parcs nationaux et réserves sont des aires protégées.
Quel comportement contribue à la pollution des cours d'eau ? | Y déverser des ordures et des eaux usées | Y planter des arbres sur les berges | Les nettoyer | Économiser l'eau | > La pollution de l'eau provoque des maladies et tue les poissons.
Qu'est-ce que le reboisement ? | Planter des arbres là où la forêt a disparu | Couper les arbres pour le bois | Brûler la brousse | Construire des routes | > Le reboisement restaure les sols et la biodiversité.
Pourquoi faut-il protéger la mangrove du littoral camerounais ? | Elle abrite la reproduction de nombreux poissons et protège les côtes | Elle produit du pétrole | Elle empêche la pluie | Elle ne sert à rien | > La mangrove est une nurserie pour les poissons et une barrière contre l'érosion.
`)),
    T('f3', 3011, 'le-vote-et-le-bureau-de-vote', 'Démocratie: Le vote et le bureau de vote', [3, 4], rows(`
Quel document permet de voter le jour du scrutin ? | La carte d'électeur, avec une pièce d'identité | Le bulletin de notes | L'acte de mariage | Le permis de conduire seul | > L'électeur inscrit reçoit une carte d'électeur.
Où l'électeur choisit-il son bulletin en secret ? | Dans l'isoloir | Devant les scrutateurs | Sur la place publique | Au domicile du candidat | > L'isoloir garantit le secret du vote.
Dans quoi l'électeur dépose-t-il son enveloppe ? | Dans l'urne | Dans l'isoloir | Dans la poche du président du bureau | Dans une boîte à lettres | > L'urne est transparente pour garantir la transparence du scrutin.
Comment appelle-t-on la liste des personnes autorisées à voter ? | La liste électorale | La liste des candidats | Le registre d'état civil | Le cahier d'appel | > Il faut être inscrit sur la liste électorale pour voter.
Comment appelle-t-on le comptage des voix après la fermeture du bureau de vote ? | Le dépouillement | L'investiture | La campagne électorale | La promulgation | > Le dépouillement est public.
Qu'est-ce que la campagne électorale ? | La période pendant laquelle les candidats présentent leurs programmes | Le jour du vote | Le comptage des voix | La prestation de serment | > Elle est ouverte et close à des dates fixées par la loi.
Qu'est-ce qu'un bulletin nul ? | Un bulletin qui ne peut pas être compté comme suffrage exprimé | Un bulletin gagnant | Un bulletin en couleur | Un bulletin en anglais | > Un bulletin déchiré ou annoté, par exemple, est nul.
En quelle année la loi créant ELECAM a-t-elle été adoptée ? | 2006 | 1960 | 1972 | 1990 | > Elections Cameroon a succédé à l'Observatoire national des élections.
Que doit faire un citoyen qui a atteint l'âge de voter ? | S'inscrire sur la liste électorale | Attendre qu'on vienne le chercher | Voter plusieurs fois | Vendre sa carte d'électeur | > L'inscription est la première étape pour exercer son droit de vote.
Qu'est-ce que la fraude électorale ? | Toute manœuvre qui fausse les résultats d'une élection | Le vote dans l'isoloir | L'inscription sur la liste électorale | Le dépouillement public | > Vote multiple, achat de voix et bourrage d'urnes sont des fraudes punies par la loi.
Qu'est-ce qu'un référendum ? | Un vote où le peuple répond par oui ou par non à une question | L'élection des maires | La nomination des ministres | Le vote du budget | > Le référendum du 20 mai 1972 a créé l'État unitaire.
Quel âge minimum faut-il avoir pour être candidat au Sénat ? | 40 ans | 20 ans | 23 ans | 35 ans | > Les sénateurs doivent avoir au moins quarante ans révolus.
`)),
    // Quatrième only
    T('f3', 3012, 'le-civisme', 'Citoyenneté: Le civisme et les devoirs du citoyen', [3], rows(`
Lequel de ces actes est un acte de civisme ? | Respecter le Code de la route | Frauder le transport | Dégrader un monument | Voler l'électricité | > Le civisme, c'est respecter les lois et le bien commun.
Qu'est-ce que l'incivisme ? | Le non-respect des règles de la vie en société | Le respect des lois | Le paiement des impôts | La participation aux élections | > Uriner dans la rue ou casser les biens publics sont des actes d'incivisme.
Qu'est-ce que le patriotisme ? | L'amour de sa patrie et la volonté de la servir | La haine des étrangers | Le refus de payer l'impôt | L'abandon de son pays | > Le patriote sert son pays sans mépriser les autres peuples.
Quel devoir le citoyen a-t-il envers la défense de la patrie ? | Participer à la défense de la Nation quand la loi l'exige | Aucun | Trahir son pays | Aider les ennemis | > La défense de la patrie est un devoir civique.
Pourquoi faut-il respecter les biens publics ? | Parce qu'ils appartiennent à tous et sont payés par l'impôt | Parce qu'ils sont gratuits et donc sans valeur | Parce qu'ils appartiennent au maire | Ils ne méritent aucun respect | > Casser un banc public, c'est priver tout le monde de ce bien.
Qu'est-ce que le vandalisme ? | La destruction volontaire de biens | La protection des monuments | Le nettoyage de la ville | La plantation d'arbres | > Le vandalisme est un délit.
Qu'est-ce que la citoyenneté ? | Le lien qui unit une personne à un État et lui donne des droits et des devoirs | Le fait d'habiter en ville | Le fait d'être riche | Le fait d'être élève | > Le citoyen participe à la vie politique de son pays.
Quel comportement est civique dans les transports publics ? | Céder sa place à une personne âgée ou à une femme enceinte | Bousculer les passagers | Voyager sans payer | Jeter les ordures par la fenêtre | > La courtoisie et le respect des règles font partie du civisme.
Que doit faire un citoyen face à une loi qu'il trouve injuste ? | La respecter et utiliser les moyens légaux pour la faire changer | La violer ouvertement | Casser les bâtiments publics | Attaquer les policiers | > Pétitions, élus, associations : la démocratie offre des voies légales.
Quel geste montre le respect de l'environnement urbain ? | Jeter ses déchets dans une poubelle | Uriner contre un mur | Écrire sur les murs | Abandonner une épave dans la rue | > La propreté de la ville dépend de chaque habitant.
Qu'est-ce que le bénévolat ? | Une activité utile faite gratuitement au service des autres | Un travail très bien payé | Une punition scolaire | Une obligation militaire | > Le bénévolat est une forme d'engagement citoyen.
Qu'est-ce que le service civique national de participation au développement ? | Un dispositif qui permet aux jeunes de servir la communauté | Une école militaire pour enfants | Un impôt sur les jeunes | Un examen officiel | > Il mobilise des jeunes volontaires pour des activités d'intérêt général.
Quel comportement montre le respect des autorités ? | Obéir aux ordres légaux et s'adresser poliment aux agents publics | Insulter les policiers | Refuser tout contrôle | Arracher les affiches officielles | > Respecter les autorités n'empêche pas de faire valoir ses droits par les voies légales.
Que doit faire un témoin d'un acte de vandalisme sur un bien public ? | Le signaler aux autorités | Participer | Filmer pour s'amuser | Ne rien faire | > Signaler permet de protéger le bien commun.
Pourquoi déclarer ses revenus et payer ses impôts est-il un devoir civique ? | Les impôts financent les services publics dont tous profitent | Pour enrichir les agents du fisc | C'est facultatif | Pour éviter de voter | > Payer l'impôt, c'est contribuer aux charges publiques selon ses moyens.
`)),
    T('f3', 3013, 'drogues-alcool-et-tabac', 'Santé: Les drogues, l’alcool et le tabac', [3], rows(`
Quel organe le tabac endommage-t-il particulièrement ? | Les poumons | Les cheveux | Les ongles | Les oreilles | > Le tabac provoque cancers du poumon, bronchites et maladies du cœur.
Qu'est-ce qu'une drogue ? | Une substance qui modifie le fonctionnement du cerveau et crée une dépendance | Un aliment riche en vitamines | Un médicament prescrit par un médecin et pris correctement | Une boisson à base de fruits frais | > Le cannabis ou le tramadol détourné de son usage médical en sont des exemples.
Qu'est-ce que la dépendance ? | Le besoin irrésistible de consommer un produit | Le goût du sport | L'amour des études | Le besoin de dormir la nuit | > La dépendance rend très difficile l'arrêt de la consommation.
Pourquoi l'alcool est-il dangereux pour les jeunes ? | Il nuit au cerveau en développement et pousse aux comportements à risque | Il fait grandir | Il améliore la mémoire | Il protège du paludisme | > Accidents, violences, échec scolaire sont liés à l'alcool.
Que faire si un camarade te propose de la drogue ? | Refuser fermement et en parler à un adulte de confiance | Accepter pour lui faire plaisir | Essayer une seule fois | En acheter pour les autres | > Dire non est un droit ; on peut demander de l'aide.
Qu'est-ce que le tabagisme passif ? | Le fait de respirer la fumée des autres | Le fait de vendre du tabac | Le fait de fumer seul | Le fait de cultiver du tabac | > Les non-fumeurs exposés à la fumée subissent aussi ses effets nocifs.
Pourquoi ne faut-il pas conduire après avoir bu de l'alcool ? | L'alcool ralentit les réflexes et augmente le risque d'accident | L'alcool améliore la vue | L'alcool rend plus prudent | L'alcool réveille | > L'alcool au volant est une cause majeure d'accidents.
Quel est un signe de consommation de drogue chez un élève ? | Baisse soudaine des résultats et changement de comportement | Meilleure concentration | Ponctualité parfaite | Plus de politesse | > Ces signes doivent alerter les parents et éducateurs.
Que dit la loi au Cameroun sur le trafic de drogue ? | C'est un crime sévèrement puni | C'est autorisé | C'est encouragé | C'est obligatoire | > La production, la vente et la consommation de stupéfiants sont interdites.
Quel médicament est souvent détourné par des jeunes comme drogue ? | Le tramadol | La vitamine C | Le sérum oral | Le fer | > Pris sans prescription et à forte dose, le tramadol est dangereux et crée une dépendance.
`)),
    T('f3', 3014, 'protection-civile', 'Sécurité: La protection civile et les catastrophes', [3], rows(`
Qu'est-ce que la protection civile ? | L'ensemble des mesures pour protéger la population en cas de catastrophe | Une équipe de football | Un impôt | Un parti politique | > Elle prévient les risques et organise les secours.
Quelle catastrophe a frappé la région du lac Nyos en 1986 ? | Une émission massive de gaz carbonique qui a tué de nombreuses personnes | Un tremblement de terre | Un cyclone | Une éruption de neige | > Le 21 août 1986, le dioxyde de carbone libéré par le lac a asphyxié plus de 1 700 personnes.
Quel volcan actif se trouve dans la région du Sud-Ouest ? | Le mont Cameroun | Le mont Manengouba | Le mont Oku | Le mont Bambouto | > Le mont Cameroun est entré en éruption plusieurs fois, notamment en 1999 et 2000.
Que faire en cas d'inondation ? | Se réfugier en hauteur et éviter de traverser les eaux | Rester dans la cave | Traverser le courant à pied | Jouer dans l'eau | > Le courant peut emporter une personne ou un véhicule.
Que faire en cas d'incendie dans une salle ? | Sortir calmement, baisser la tête sous la fumée et alerter les pompiers | Ouvrir toutes les fenêtres et rester | Se cacher sous le lit | Retourner chercher ses affaires | > La fumée tue plus que les flammes ; elle monte, donc on se baisse.
Pourquoi ne faut-il pas construire dans le lit d'un cours d'eau ou au pied d'une pente instable ? | Risque d'inondation et de glissement de terrain | Pour éviter les moustiques seulement | Parce que le sol est trop dur | Parce que c'est trop loin | > Respecter les zones non constructibles sauve des vies.
Quel service intervient en premier en cas d'incendie ? | Les sapeurs-pompiers | Les douaniers | Les enseignants | Les commerçants | > On les joint au 118.
Qu'est-ce qu'un exercice d'évacuation à l'école ? | Un entraînement pour sortir vite et en ordre en cas de danger | Une composition | Une sortie détente | Une punition | > L'exercice permet de connaître les issues et le point de rassemblement.
Quel comportement réduit le risque d'incendie à la maison ? | Ne pas laisser une bougie ou un foyer allumé sans surveillance | Stocker de l'essence près du feu | Surcharger les prises électriques | Laisser les enfants jouer avec les allumettes | > La plupart des incendies domestiques viennent d'imprudences.
Qu'est-ce qu'un glissement de terrain ? | Le déplacement d'une masse de terre sur une pente | Un jeu d'enfants | Un marché | Une forme de pluie | > Fortes pluies et déboisement des pentes le favorisent.
`)),
  ];
}
