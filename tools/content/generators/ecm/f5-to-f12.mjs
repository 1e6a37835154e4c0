// ECM, Seconde to Terminale: reviewed tables of questions, one per line:
//   question | right answer | wrong | wrong | wrong | > explanation
// plus a table of international organisations (seat, founding) whose
// questions are built from the rows.

import { rows, T } from '../kit/tables.mjs';
import { REGIONS, DEPARTEMENTS } from './f1-to-f4.mjs';
import { deArticle, le, ucfirst } from '../kit/french.mjs';

export const subject = 'ECM';

// Organisation (with its article), seat, a note for the explanation.
const SEATS = [
  ["l'Organisation des Nations unies (ONU)", 'New York', 'Créée en 1945, elle a son siège à New York.'],
  ["l'UNESCO", 'Paris', "L'organisation des Nations unies pour l'éducation, la science et la culture siège à Paris."],
  ["l'Organisation mondiale de la santé (OMS)", 'Genève', 'Institution spécialisée de l’ONU pour la santé, créée en 1948.'],
  ["l'Organisation des Nations unies pour l'alimentation et l'agriculture (FAO)", 'Rome', 'La FAO lutte contre la faim ; son siège est à Rome.'],
  ["l'UNICEF", 'New York', 'Le Fonds des Nations unies pour l’enfance siège à New York.'],
  ["l'Organisation internationale du travail (OIT)", 'Genève', 'Créée en 1919, l’OIT siège à Genève.'],
  ['la Cour internationale de justice', 'La Haye', "Organe judiciaire principal de l'ONU, elle siège à La Haye (Pays-Bas)."],
  ["l'Union africaine", 'Addis-Abeba', "L'UA, comme avant elle l'OUA, a son siège à Addis-Abeba (Éthiopie)."],
  ['la Commission de la CEMAC', 'Bangui', 'La Commission de la CEMAC siège à Bangui (République centrafricaine).'],
  ["la Banque des États de l'Afrique centrale (BEAC)", 'Yaoundé', 'La BEAC, banque centrale de la CEMAC, siège à Yaoundé.'],
  ["la Communauté économique des États de l'Afrique centrale (CEEAC)", 'Libreville', 'La CEEAC, créée en 1983, siège à Libreville (Gabon).'],
  ["l'Organisation internationale de la Francophonie (OIF)", 'Paris', "Le siège de l'OIF est à Paris."],
  ['le Secrétariat du Commonwealth', 'Londres', 'Le Secrétariat du Commonwealth est installé à Londres.'],
  ['le Programme des Nations unies pour l’environnement (PNUE)', 'Nairobi', 'Le PNUE est l’une des rares agences onusiennes basées en Afrique, à Nairobi (Kenya).'],
  ['la Commission africaine des droits de l’homme et des peuples', 'Banjul', 'Elle siège à Banjul (Gambie), d’où le nom de « Charte de Banjul ».'],
  ['le Parlement panafricain', 'Midrand', "L'organe parlementaire de l'UA siège à Midrand (Afrique du Sud)."],
];
const CITIES = ['New York', 'Genève', 'Paris', 'Rome', 'Addis-Abeba', 'Bangui', 'Yaoundé', 'Libreville', 'Londres', 'Nairobi', 'La Haye', 'Banjul', 'Midrand', 'Bruxelles', 'Dakar', 'Abuja'];
function seatQuestions(pick) {
  return SEATS.filter((_, i) => pick(i)).map(([org, seat, note], i) => {
    const others = CITIES.filter((c) => c !== seat);
    const k = (org.length + i) % others.length;
    return { question: `Dans quelle ville se trouve le siège ${org.startsWith('le ') ? 'du ' + org.slice(3) : 'de ' + org} ?`, answers: [seat, others[k], others[(k + 5) % others.length], others[(k + 9) % others.length]], explanation: note };
  });
}

export function topics() {
  return [
    // ---------------- Seconde A and Seconde C ----------------
    T('f5', 5001, 'principes-de-la-democratie', 'Démocratie: Les principes de la démocratie', [5, 12], rows(`
Quelle définition de la démocratie attribue-t-on à Abraham Lincoln ? | Le gouvernement du peuple, par le peuple, pour le peuple | Le pouvoir d'un seul homme | Le gouvernement des plus riches | Le pouvoir des militaires | > Cette formule résume la souveraineté populaire.
Qu'est-ce que la démocratie directe ? | Le peuple décide lui-même, sans représentants | Le peuple élit des représentants | Un roi décide seul | L'armée gouverne | > Le référendum est une forme de démocratie directe.
Qu'est-ce que la démocratie représentative ? | Le peuple élit des représentants qui décident en son nom | Chaque citoyen vote chaque loi | Un chef héréditaire gouverne | Il n'y a pas d'élections | > Députés, sénateurs, conseillers municipaux sont des représentants élus.
Qui a théorisé la séparation des pouvoirs dans « De l'esprit des lois » (1748) ? | Montesquieu | Rousseau | Voltaire | Napoléon | > « Il faut que, par la disposition des choses, le pouvoir arrête le pouvoir. »
Quel philosophe est l'auteur du « Contrat social » (1762) ? | Jean-Jacques Rousseau | Montesquieu | Karl Marx | Aristote | > Rousseau y fonde la légitimité du pouvoir sur la volonté générale.
Qu'est-ce que le pluralisme politique ? | L'existence de plusieurs partis et opinions librement exprimés | Un parti unique | L'interdiction des élections | Le pouvoir d'un seul homme | > Le pluralisme permet le choix entre plusieurs projets.
Qu'est-ce que l'alternance au pouvoir ? | Le passage pacifique du pouvoir d'une majorité à une autre à la suite d'élections | Un coup d'État | La guerre civile | La suppression du Parlement | > L'alternance par les urnes est un signe de démocratie apaisée.
Qu'est-ce qu'un État de droit ? | Un État où gouvernants et gouvernés sont soumis à la loi | Un État sans lois | Un État où le chef est au-dessus des lois | Un État sans tribunaux | > Dans un État de droit, les actes des autorités peuvent être contestés devant un juge.
Qu'est-ce que le suffrage universel ? | Le droit de vote accordé à tous les citoyens majeurs, sans distinction de fortune ou de sexe | Le vote réservé aux riches | Le vote réservé aux hommes | Le vote par les seuls chefs | > Il s'oppose au suffrage censitaire.
Qu'est-ce qu'une dictature ? | Un régime où le pouvoir est concentré sans contrôle ni libertés | Un régime à plusieurs partis | Un régime décentralisé | Un régime parlementaire | > Elle supprime les contre-pouvoirs et les libertés.
Quel rôle joue l'opposition dans une démocratie ? | Critiquer l'action du pouvoir et proposer d'autres choix | Empêcher toute élection | Diriger l'armée | Nommer les juges | > L'opposition est un contre-pouvoir légitime.
Qu'est-ce qu'un contre-pouvoir ? | Une force qui limite le pouvoir, comme la presse ou la justice indépendante | Un ministre | Le chef de l'État | La police | > La presse libre, les syndicats, la société civile sont des contre-pouvoirs.
Qu'appelle-t-on la majorité dans une assemblée ? | Le groupe qui détient le plus grand nombre de sièges | Le groupe le plus âgé | Le groupe des fonctionnaires | Le groupe des sénateurs nommés | > La majorité permet de faire adopter les lois.
Dans quelle cité grecque antique la démocratie est-elle née ? | Athènes | Rome | Sparte | Carthage | > Au Ve siècle av. J.-C., les citoyens athéniens votaient les lois à l'assemblée.
Quel est le contraire de l'arbitraire ? | Le respect de règles connues de tous | Le pouvoir absolu | La violence | L'injustice | > Dans une démocratie, les décisions obéissent à des règles.
`)),
    T('f5', 5002, 'droits-et-devoirs-du-citoyen', 'Citoyenneté: Les droits et les devoirs du citoyen', [5, 12], rows(`
Lequel de ces droits est un droit politique ? | Le droit d'être élu | Le droit au logement | Le droit aux loisirs | Le droit à l'héritage | > Voter et être élu sont des droits politiques.
Lequel est un devoir du citoyen ? | Payer ses impôts | Frauder aux examens | Refuser de voter toujours | Détruire les biens publics | > Payer l'impôt contribue aux dépenses communes.
Qu'est-ce qu'un citoyen actif ? | Une personne qui s'informe, vote et s'engage pour la communauté | Une personne qui ne s'intéresse à rien | Une personne qui ne paie pas d'impôts | Une personne qui ne vote jamais | > La citoyenneté active dépasse le seul vote.
Que perd une personne condamnée à certaines peines graves ? | Une partie de ses droits civiques, comme le droit de vote | Sa nationalité automatiquement | Son nom | Son acte de naissance | > La loi peut priver un condamné de certains droits civiques.
Quel document prouve la nationalité camerounaise ? | Le certificat de nationalité | Le bulletin de notes | La carte de vaccination | L'attestation de logement | > Il est délivré par le président du tribunal compétent.
Qu'est-ce que le droit de pétition ? | Le droit d'adresser une demande écrite aux autorités | Le droit de ne pas payer d'impôts | Le droit de nommer les ministres | Le droit de porter une arme | > La pétition est un moyen légal de faire entendre une demande collective.
Pourquoi l'inscription sur les listes électorales est-elle importante ? | Sans elle, on ne peut pas voter | Elle donne un salaire | Elle dispense d'impôts | Elle remplace la carte d'identité | > L'inscription est la condition du vote.
Qu'est-ce que le respect de l'ordre public ? | Respecter les règles qui garantissent la sécurité, la tranquillité et la salubrité publiques | Faire du bruit la nuit | Bloquer les routes | Menacer ses voisins | > L'ordre public permet à chacun d'exercer ses libertés en paix.
Quel est le devoir des parents envers leurs enfants selon la loi ? | Les entretenir, les éduquer et les scolariser | Les faire travailler à la place de l'école | Les abandonner | Les marier très jeunes | > L'obligation d'entretien et d'éducation pèse sur les parents.
Qu'est-ce que la fraude fiscale ? | Le fait d'échapper illégalement à l'impôt | Payer ses impôts en avance | Demander un reçu | Déclarer ses revenus | > Elle prive l'État de ressources pour les services publics.
Quel comportement montre la tolérance dans une société diverse ? | Respecter les opinions et les croyances différentes des siennes | Exclure ceux qui pensent autrement | Imposer sa religion | Se moquer des accents | > La tolérance est la base du vivre-ensemble.
Qu'est-ce que la société civile ? | L'ensemble des associations, ONG, syndicats et groupes de citoyens indépendants de l'État | Le gouvernement | L'armée | Le Parlement | > Elle participe au débat public et au développement.
`)),
    T('f5', 5003, 'la-nationalite-camerounaise', 'Nationalité: La nationalité camerounaise', [5, 12], rows(`
Quel texte régit la nationalité camerounaise ? | Le Code de la nationalité de 1968 | La loi de finances | Le Code de la route | Le code minier | > La loi du 11 juin 1968 fixe les règles de la nationalité.
Comment s'appelle l'attribution de la nationalité par la filiation (par les parents) ? | Le droit du sang | Le droit du sol | La naturalisation | La réintégration | > L'enfant né d'un parent camerounais est camerounais.
Comment s'appelle l'attribution de la nationalité par le lieu de naissance ? | Le droit du sol | Le droit du sang | Le mariage | La résidence | > Le droit du sol tient compte de la naissance sur le territoire.
Qu'est-ce que la naturalisation ? | L'acquisition de la nationalité par décision de l'autorité publique, sur demande | La naissance au Cameroun | L'héritage d'un terrain | Le mariage religieux | > Elle est accordée par décret, à certaines conditions.
La loi camerounaise de 1968 admet-elle la double nationalité pour un Camerounais majeur qui acquiert volontairement une autre nationalité ? | Non, il perd la nationalité camerounaise | Oui, toujours | Oui, s'il vit au Cameroun | Oui, pour trois nationalités | > Le Code de 1968 prévoit la perte de la nationalité en cas d'acquisition volontaire d'une nationalité étrangère.
Qu'est-ce qu'un apatride ? | Une personne qu'aucun État ne considère comme son ressortissant | Un réfugié politique | Un touriste | Un diplomate | > L'apatridie prive la personne de la protection d'un État.
Quelle différence y a-t-il entre nationalité et citoyenneté ? | La nationalité est l'appartenance juridique à un État ; la citoyenneté y ajoute l'exercice des droits politiques | Il n'y en a aucune | La citoyenneté concerne seulement les enfants | La nationalité se perd chaque année | > Un enfant camerounais a la nationalité mais n'exerce pas encore ses droits politiques.
Qui est un étranger au Cameroun ? | Toute personne qui n'a pas la nationalité camerounaise | Toute personne née dans une autre région | Toute personne qui parle anglais | Toute personne qui habite en ville | > Les Camerounais de toutes les régions ont la même nationalité.
Qu'est-ce qu'un réfugié ? | Une personne qui a fui son pays par crainte de persécutions et qui est protégée par un autre État | Un touriste | Un étudiant boursier | Un commerçant en voyage | > La Convention de Genève de 1951 définit le statut de réfugié.
Quel document permet à un Camerounais de voyager à l'étranger ? | Le passeport | Le bulletin de notes | L'acte de naissance seul | La carte d'électeur | > Le passeport est délivré aux nationaux pour les voyages internationaux.
Quel organisme des Nations unies protège les réfugiés ? | Le HCR (Haut-Commissariat pour les réfugiés) | L'UNESCO | La FAO | L'OIT | > Le HCR a son siège à Genève.
Comment un étranger peut-il devenir camerounais par le mariage ? | Une femme étrangère qui épouse un Camerounais peut acquérir la nationalité dans les conditions de la loi | Automatiquement, pour toute personne qui visite le pays | En achetant une maison | En parlant français | > Le Code de 1968 prévoit cette acquisition, sous conditions.
`)),
    T('f5', 5004, 'les-libertes-publiques', 'Libertés: Les libertés publiques', [5, 12], rows(`
Qu'est-ce qu'une liberté publique ? | Une liberté reconnue et protégée par la loi | Une liberté sans aucune limite | Un service gratuit | Un jour férié | > Les libertés publiques sont garanties et encadrées par la loi.
Quelle liberté permet de créer un parti politique ? | La liberté d'association | La liberté de circulation | La liberté du commerce | La liberté de culte | > Les partis politiques sont des associations particulières.
Quelle liberté permet de pratiquer la religion de son choix ? | La liberté de culte | La liberté de réunion | La liberté de la presse | La liberté syndicale | > L'État laïque garantit la liberté de conscience et de culte.
Quelle liberté protège le travail des journalistes ? | La liberté de la presse | La liberté de culte | La liberté d'aller et venir | Le droit de propriété | > La presse informe les citoyens et contrôle le pouvoir.
Quelle liberté permet de défendre ses intérêts professionnels en groupe ? | La liberté syndicale | La liberté de culte | La liberté de circulation | La liberté de mariage | > Les syndicats défendent les travailleurs ; la grève est encadrée par la loi.
Quelles lois de 1990 ont élargi les libertés au Cameroun ? | Les lois de décembre 1990 sur les associations, les partis, les réunions et la communication sociale | Les lois de 1960 sur l'indépendance | La loi de finances de 1990 | Le Code de la nationalité | > Ces lois ont ouvert le multipartisme et la liberté de la presse.
Pourquoi les libertés ont-elles des limites ? | Pour respecter les droits des autres et l'ordre public | Pour plaire au gouvernement | Parce que les libertés sont dangereuses | Il n'y a aucune raison | > « La liberté consiste à pouvoir faire tout ce qui ne nuit pas à autrui. »
Quelle formalité est en général exigée avant une manifestation sur la voie publique ? | Une déclaration préalable à l'autorité administrative | Aucune | L'accord de l'ONU | Un vote du Parlement | > L'autorité peut ainsi prendre les mesures d'ordre public.
Qu'est-ce que la liberté d'aller et venir ? | Le droit de circuler librement sur le territoire | Le droit de voler | Le droit de ne jamais travailler | Le droit de ne pas payer le transport | > Elle peut être limitée, par exemple par décision de justice.
Qu'est-ce que la liberté d'opinion ? | Le droit d'avoir ses propres idées et de les exprimer dans le respect de la loi | Le droit d'insulter | L'obligation de penser comme le chef | Le droit de mentir en justice | > Nul ne peut être inquiété pour ses opinions.
Qui protège les libertés quand elles sont violées ? | Le juge | Le commerçant | Le voisin | L'élève | > Le recours au juge est la garantie des libertés.
Qu'est-ce que la censure ? | Le contrôle ou l'interdiction de publications avant ou après leur diffusion | La liberté de la presse | La publicité | L'information | > La censure restreint la liberté d'expression.
`)),
    T('f5', 5005, 'onu-et-institutions-specialisees', 'Organisations internationales: L’ONU et ses institutions spécialisées', [5, 12], [...seatQuestions((i) => i < 7), ...rows(`
En quelle année l'ONU a-t-elle été créée ? | 1945 | 1919 | 1960 | 1963 | > La Charte des Nations unies est entrée en vigueur le 24 octobre 1945.
Dans quelle ville la Charte des Nations unies a-t-elle été signée ? | San Francisco | New York | Genève | Paris | > Elle a été signée le 26 juin 1945 à San Francisco.
Quelle organisation a précédé l'ONU ? | La Société des Nations (SDN) | L'OUA | L'OTAN | La CEMAC | > La SDN, créée en 1919, n'avait pas pu empêcher la Seconde Guerre mondiale.
Combien de membres compte le Conseil de sécurité de l'ONU ? | 15 | 5 | 10 | 193 | > Cinq membres permanents et dix élus pour deux ans.
Quels pays sont membres permanents du Conseil de sécurité ? | Chine, États-Unis, France, Royaume-Uni, Russie | Allemagne, Japon, Brésil, Inde, Nigeria | Cameroun, Gabon, Tchad, Congo, RCA | Canada, Italie, Espagne, Mexique, Égypte | > Ce sont les cinq membres permanents, qui disposent du droit de veto.
Quand le Cameroun est-il devenu membre de l'ONU ? | En 1960 | En 1945 | En 1972 | En 1990 | > Le Cameroun a été admis à l'ONU le 20 septembre 1960.
Qu'est-ce que le droit de veto ? | Le pouvoir d'un membre permanent de bloquer une décision du Conseil de sécurité | Le droit de vote de tous les pays | Le droit de quitter l'ONU | Le droit de nommer le Secrétaire général seul | > Un seul vote négatif d'un membre permanent suffit à bloquer une résolution de fond.
Quel organe de l'ONU réunit tous les États membres, chacun avec une voix ? | L'Assemblée générale | Le Conseil de sécurité | Le Secrétariat | La Cour internationale de justice | > Chaque État, grand ou petit, y dispose d'une voix.
Qui dirige le Secrétariat de l'ONU ? | Le Secrétaire général | Le Président des États-Unis | Le président de l'Assemblée nationale | Le président de la Commission de l'UA | > Il est nommé par l'Assemblée générale sur recommandation du Conseil de sécurité.
Quel statut le Cameroun avait-il à l'ONU avant son indépendance ? | Territoire sous tutelle | Membre permanent | État fondateur | Observateur militaire | > Après la SDN (mandat), le Cameroun a été placé sous tutelle de l'ONU, confiée à la France et au Royaume-Uni.
Comment appelle-t-on les soldats de l'ONU chargés du maintien de la paix ? | Les Casques bleus | Les Bérets verts | Les Lions indomptables | Les gardes républicains | > Ils interviennent avec l'accord des parties pour surveiller un cessez-le-feu.
Quel organisme de l'ONU aide les pays à se développer, notamment par des projets de lutte contre la pauvreté ? | Le PNUD | L'OTAN | L'OPEP | La FIFA | > Le Programme des Nations unies pour le développement finance et conseille.
`)]),
    T('f5', 5006, 'cemac-et-ceeac', 'Intégration régionale: La CEMAC et la CEEAC', [5, 12], rows(`
Quand le traité instituant la CEMAC a-t-il été signé ? | En 1994 | En 1960 | En 1983 | En 2002 | > Le traité a été signé le 16 mars 1994 à N'Djamena.
Dans quelle ville le traité de la CEMAC a-t-il été signé ? | N'Djamena | Yaoundé | Bangui | Libreville | > La CEMAC a succédé à l'UDEAC.
Quelle organisation la CEMAC a-t-elle remplacée ? | L'UDEAC | L'OUA | La SDN | La CEEAC | > L'Union douanière et économique de l'Afrique centrale datait de 1964.
Combien d'États sont membres de la CEMAC ? | Six | Cinq | Dix | Quinze | > Cameroun, Congo, Gabon, Guinée équatoriale, République centrafricaine et Tchad.
Quel code désigne le franc CFA de la CEMAC ? | XAF | XOF | EUR | NGN | > Le XOF est le franc CFA de l'Afrique de l'Ouest (UEMOA).
Lequel de ces pays est membre de la CEEAC mais pas de la CEMAC ? | L'Angola | Le Gabon | Le Tchad | Le Congo | > La CEEAC est plus large : elle comprend notamment l'Angola, le Burundi, la RD Congo et Sao Tomé-et-Principe.
Quand la CEEAC a-t-elle été créée ? | En 1983 | En 1994 | En 1945 | En 2010 | > Le traité a été signé à Libreville en octobre 1983.
Quel pays voisin du Cameroun n'est membre ni de la CEMAC ni de la CEEAC ? | Le Nigeria | Le Tchad | Le Gabon | La Guinée équatoriale | > Le Nigeria est membre de la CEDEAO (Afrique de l'Ouest).
Quel est l'objectif de l'union douanière ? | Supprimer les droits de douane entre membres et appliquer un tarif commun aux pays tiers | Fermer toutes les frontières | Créer une armée commune | Imposer une seule langue | > Les marchandises circulent plus librement entre les pays membres.
Quel avantage l'intégration régionale apporte-t-elle ? | Un marché plus vaste et une coopération plus forte | L'isolement des pays | La fin du commerce | La suppression des écoles | > L'union fait la force face aux grands ensembles mondiaux.
Quel port camerounais joue un grand rôle pour le Tchad et la RCA, pays sans accès à la mer ? | Le port de Douala | Le port de Lagos | Le port de Mombasa | Le port de Dakar | > Douala est la principale porte maritime de ces pays enclavés.
`)),
    T('f5', 5007, 'bilinguisme-et-multiculturalisme', 'Vivre-ensemble: Le bilinguisme et le multiculturalisme', [5, 12], rows(`
Que garantit l'article 1er de la Constitution sur les langues officielles ? | L'anglais et le français ont la même valeur | Le français est supérieur à l'anglais | L'anglais est supérieur au français | Il n'y a pas de langue officielle | > L'État garantit la promotion du bilinguisme sur toute l'étendue du territoire.
Quelle commission a été créée en 2017 pour la promotion du bilinguisme et du multiculturalisme ? | La Commission nationale pour la promotion du bilinguisme et du multiculturalisme | La CONAC | ELECAM | La COBAC | > Elle a été créée par décret du 23 janvier 2017.
Qu'est-ce que le multiculturalisme ? | La coexistence harmonieuse de plusieurs cultures dans un même pays | L'interdiction des langues nationales | L'imposition d'une seule culture | Le rejet des étrangers | > Le Cameroun compte plus de deux cents groupes ethniques.
Pourquoi dit-on que le Cameroun est « l'Afrique en miniature » ? | Pour la diversité de ses paysages, climats et cultures | Parce qu'il est le plus petit pays d'Afrique | Parce qu'il n'a qu'une seule langue | Parce qu'il est une île | > Forêt, savane, montagnes, côte, sahel : presque toute l'Afrique s'y retrouve.
Lequel de ces exemples est une langue nationale du Cameroun ? | Le fulfulde | Le portugais | L'allemand | L'italien | > L'ewondo, le duala, le basaa, le fulfulde, le ghomala' sont des langues nationales.
Quelle langue véhiculaire est très parlée dans le Nord-Ouest, le Sud-Ouest et le Littoral ? | Le pidgin English | Le latin | Le swahili | L'arabe classique | > Le pidgin facilite les échanges entre locuteurs de langues différentes.
Qu'est-ce que le tribalisme ? | Le fait de favoriser les membres de son ethnie ou de rejeter les autres | L'amour de sa culture dans le respect des autres | Le bilinguisme | La décentralisation | > Le tribalisme menace l'unité nationale.
Quelle attitude favorise l'intégration nationale ? | Apprendre les deux langues officielles et respecter les autres cultures | Refuser de parler aux autres | Se moquer des accents | Se méfier des autres régions | > L'intégration nationale repose sur la connaissance et le respect mutuels.
Que signifie être bilingue au Cameroun ? | Pouvoir s'exprimer en français et en anglais | Parler deux langues nationales seulement | Parler anglais et allemand | Parler une langue très fort | > Le bilinguisme officiel concerne le français et l'anglais.
Quels sont les deux sous-systèmes éducatifs du Cameroun ? | Francophone et anglophone | Public et militaire | Urbain et rural | Primaire et universitaire | > Le sous-système anglophone prépare au GCE, le francophone au BEPC, Probatoire et Baccalauréat.
Quelle loi de 2019 porte sur la promotion des langues officielles ? | La loi du 24 décembre 2019 portant promotion des langues officielles | La loi de 1968 sur la nationalité | La loi de 1990 sur les associations | La loi de 2006 sur ELECAM | > Elle précise l'usage de l'anglais et du français dans les services publics.
Pourquoi la diversité culturelle est-elle une richesse ? | Elle apporte une variété de savoirs, d'arts et de traditions | Elle provoque forcément des conflits | Elle empêche le développement | Elle n'a aucune valeur | > Bien gérée, la diversité est source de créativité et d'ouverture.
`)),
    T('f5', 5008, 'culture-de-la-paix', 'Paix: La culture de la paix et le règlement des conflits', [5, 12], rows(`
Qu'est-ce que la médiation ? | L'intervention d'un tiers neutre pour aider les parties à trouver un accord | Une guerre | Un procès pénal | Une élection | > Le médiateur facilite le dialogue sans imposer sa décision.
Qu'est-ce que l'arbitrage ? | Le règlement d'un différend par un tiers dont la décision s'impose aux parties | Une bagarre | Un vote populaire | Un jeu | > Les parties acceptent à l'avance la décision de l'arbitre.
Qu'est-ce que la négociation ? | Une discussion directe entre les parties pour trouver un compromis | Un combat armé | Une sanction | Une grève | > On cherche une solution acceptable par tous.
Quelle juridiction a tranché le différend frontalier sur la presqu'île de Bakassi ? | La Cour internationale de justice | Le Conseil constitutionnel | La Cour suprême du Cameroun | Le tribunal de Buea | > L'arrêt du 10 octobre 2002 a reconnu la souveraineté du Cameroun sur Bakassi.
Quel accord a organisé le retrait nigérian de Bakassi en 2006 ? | L'accord de Greentree | Le traité de Versailles | La Charte de Banjul | Le traité de N'Djamena | > Signé le 12 juin 2006 à Greentree (États-Unis), il a conduit à la rétrocession complète en 2008.
En quelle année la rétrocession définitive de Bakassi au Cameroun a-t-elle eu lieu ? | 2008 | 1961 | 2002 | 1994 | > Le 14 août 2008, la presqu'île a été entièrement remise au Cameroun.
Qu'est-ce qu'un conflit ? | Une opposition entre personnes ou groupes aux intérêts ou idées différents | Un accord | Une fête | Une réconciliation | > Un conflit peut se régler pacifiquement par le dialogue.
Qu'est-ce que la non-violence ? | Une attitude qui refuse de recourir à la violence pour défendre une cause | Le refus de toute opinion | La soumission totale | La fuite | > Gandhi et Martin Luther King en sont des figures célèbres.
Quel Sud-Africain, prix Nobel de la paix 1993, a lutté contre l'apartheid ? | Nelson Mandela | Kwame Nkrumah | Patrice Lumumba | Jomo Kenyatta | > Il a partagé le prix avec Frederik de Klerk et est devenu président en 1994.
Quelle attitude favorise la paix à l'école ? | Le dialogue et le respect des différences | Les moqueries | Les bagarres | L'exclusion | > La paix commence par de petits gestes quotidiens.
Qu'est-ce qu'un cessez-le-feu ? | L'arrêt des combats convenu entre les belligérants | Une déclaration de guerre | Un incendie | Une élection | > Il précède souvent des négociations de paix.
Qu'est-ce que la réconciliation ? | Le rétablissement de relations apaisées après un conflit | La vengeance | La poursuite de la guerre | L'isolement | > Elle passe par la vérité, le pardon et la justice.
`)),
    T('f5', 5009, 'separation-des-pouvoirs', 'Institutions: La séparation des pouvoirs au Cameroun', [5, 12], rows(`
Quel pouvoir fait les lois ? | Le pouvoir législatif | Le pouvoir exécutif | Le pouvoir judiciaire | Le pouvoir traditionnel | > Au Cameroun, il est exercé par le Parlement.
Quel pouvoir applique les lois et dirige l'administration ? | Le pouvoir exécutif | Le pouvoir législatif | Le pouvoir judiciaire | La presse | > Il est exercé par le Président de la République et le gouvernement.
Quel pouvoir tranche les litiges en appliquant la loi ? | Le pouvoir judiciaire | Le pouvoir exécutif | Le pouvoir législatif | Le pouvoir municipal | > Il est exercé par la Cour suprême, les cours d'appel et les tribunaux.
Devant quelle chambre le gouvernement est-il responsable ? | L'Assemblée nationale | Le Sénat | La Cour suprême | Le Conseil économique et social | > La Constitution rend le gouvernement responsable devant l'Assemblée nationale.
Comment l'Assemblée nationale peut-elle mettre en cause la responsabilité du gouvernement ? | Par une motion de censure | Par un décret | Par un jugement | Par une grève | > Adoptée, la motion de censure oblige le Premier ministre à remettre la démission du gouvernement.
Qui peut dissoudre l'Assemblée nationale ? | Le Président de la République | Le Premier ministre | Le président du Sénat | Le Conseil constitutionnel | > La dissolution est un moyen d'action de l'exécutif sur le législatif.
Pourquoi sépare-t-on les pouvoirs ? | Pour éviter la concentration du pouvoir et protéger les libertés | Pour multiplier les dépenses | Pour affaiblir l'État | Pour supprimer les élections | > Chaque pouvoir limite les autres.
Qui préside le Conseil des ministres ? | Le Président de la République | Le Premier ministre | Le président de l'Assemblée nationale | Le Secrétaire général de l'ONU | > Le Conseil des ministres réunit le gouvernement autour du chef de l'État.
Quel est le rôle du Premier ministre ? | Chef du gouvernement, il dirige l'action du gouvernement | Il préside le Sénat | Il juge les affaires pénales | Il commande les chefferies | > Il met en œuvre la politique définie par le Président.
Qui contrôle la constitutionnalité des lois ? | Le Conseil constitutionnel | Le gouvernement | Le Sénat | La police | > Il peut être saisi avant la promulgation d'une loi.
Quel pouvoir est exercé par les magistrats du siège ? | Le pouvoir judiciaire | Le pouvoir législatif | Le pouvoir exécutif | Le pouvoir traditionnel | > Les juges du siège rendent les jugements.
Comment appelle-t-on la Haute juridiction qui juge le Président pour haute trahison et les membres du gouvernement pour certains crimes ? | La Haute Cour de justice | Le tribunal de première instance | La Cour d'appel | Le tribunal coutumier | > La Constitution consacre un titre à la Haute Cour de justice.
`)),
    // ---------------- Premières (A, C, D) ----------------
    T('f6', 6001, 'commonwealth-et-francophonie', 'Organisations internationales: Le Commonwealth et la Francophonie', [6, 10, 11], rows(`
En quelle année le Cameroun est-il devenu membre du Commonwealth ? | 1995 | 1960 | 1961 | 1972 | > Le Cameroun a été admis au Commonwealth en 1995.
Qui est le chef du Commonwealth ? | Le souverain britannique | Le Secrétaire général de l'ONU | Le Président de la France | Le président de l'UA | > Le monarque du Royaume-Uni est le chef symbolique du Commonwealth.
Qu'est-ce que le Commonwealth ? | Une association volontaire d'États, pour la plupart anciens territoires de l'Empire britannique | Une monnaie commune | Une alliance militaire | Une union douanière africaine | > Il promeut la démocratie, l'État de droit et le développement.
Quel pays, admis avec le Cameroun en 1995, a été le premier membre sans lien colonial avec le Royaume-Uni ? | Le Mozambique | Le Nigeria | Le Ghana | Le Kenya | > Le Mozambique, ancienne colonie portugaise, a rejoint le Commonwealth en 1995.
Quelle date est la Journée internationale de la Francophonie ? | Le 20 mars | Le 20 mai | Le 1er octobre | Le 10 décembre | > Le 20 mars 1970 à Niamey a été créée l'Agence de coopération culturelle et technique.
Dans quelle ville l'ancêtre de l'OIF (l'ACCT) a-t-il été créé en 1970 ? | Niamey | Paris | Dakar | Yaoundé | > L'ACCT est devenue l'Organisation internationale de la Francophonie.
Qu'est-ce que la Francophonie ? | L'ensemble des pays et des peuples qui ont le français en partage | Une organisation militaire | Une zone monétaire | Un parti politique | > Elle promeut la langue française, la démocratie et la coopération.
Comment appelle-t-on la grande réunion des chefs d'État de la Francophonie ? | Le Sommet de la Francophonie | Le Conseil de sécurité | L'Assemblée nationale | Le comice agropastoral | > Il se tient en principe tous les deux ans.
Quelle particularité le Cameroun a-t-il dans ces deux organisations ? | Il est membre à la fois du Commonwealth et de la Francophonie | Il n'est membre d'aucune | Il est le siège des deux | Il a quitté les deux | > Son héritage bilingue explique cette double appartenance.
Quels jeux sportifs réunissent les pays du Commonwealth ? | Les Jeux du Commonwealth | La Coupe d'Afrique des nations | Les Jeux de la Francophonie | Le Tour de France | > Les Jeux de la Francophonie existent aussi, pour l'espace francophone.
Quelles valeurs la Déclaration de Harare (1991) a-t-elle affirmées pour le Commonwealth ? | La démocratie, les droits de l'homme et l'État de droit | La monarchie absolue | Le parti unique | L'apartheid | > Ces principes guident l'action du Commonwealth.
Quelle langue est le lien principal du Commonwealth ? | L'anglais | Le français | L'espagnol | Le swahili | > L'anglais est la langue commune des pays du Commonwealth.
`)),
    T('f6', 6002, 'sieges-des-organisations', 'Organisations internationales: Les sièges des grandes organisations', [6, 10, 11], seatQuestions((i) => i !== 7)),
    T('f6', 6003, 'partis-politiques-et-multipartisme', 'Démocratie: Les partis politiques et le multipartisme', [6, 10, 11], rows(`
Qu'est-ce qu'un parti politique ? | Une association de citoyens qui veulent conquérir et exercer le pouvoir pour appliquer un programme | Une entreprise commerciale | Un syndicat d'élèves | Une chefferie | > Les partis concourent à l'expression du suffrage.
Quand le multipartisme a-t-il été rétabli au Cameroun ? | En décembre 1990 | En 1960 | En 1966 | En 2008 | > Les lois de décembre 1990 ont autorisé la création de nouveaux partis.
En quelle année a eu lieu la première élection présidentielle pluraliste au Cameroun après le retour au multipartisme ? | 1992 | 1984 | 1972 | 2004 | > L'élection présidentielle pluraliste s'est tenue en octobre 1992.
Quelle période de l'histoire camerounaise a connu le parti unique ? | De 1966 à 1990 | De 1990 à 2000 | De 1945 à 1960 | De 2000 à 2010 | > L'Union nationale camerounaise (1966) puis le RDPC (1985) ont été partis uniques jusqu'en 1990.
Quelle autorité reçoit la déclaration de création d'un parti politique ? | Le ministère chargé de l'administration territoriale | Le maire | Le proviseur | La BEAC | > Le parti est légalisé après dépôt d'un dossier auprès de l'administration.
Qu'est-ce qu'un programme politique ? | L'ensemble des propositions qu'un parti ou candidat s'engage à réaliser | La liste des membres du gouvernement | Le budget de l'État | Un jugement | > Les électeurs comparent les programmes avant de voter.
Qu'est-ce qu'une coalition ? | L'alliance de plusieurs partis | Un parti unique | Une élection | Un décret | > Des partis s'allient pour gouverner ou se présenter ensemble.
Qu'est-ce qu'un militant ? | Un membre actif d'un parti ou d'une association | Un juge | Un préfet | Un électeur indécis | > Le militant participe à la vie et aux campagnes du parti.
Qu'est-ce que le financement public des partis ? | Une aide de l'État aux partis, selon des règles fixées par la loi | Un impôt sur les militants | Un salaire pour les électeurs | Une amende | > La loi fixe les conditions de ce financement.
Qu'est-ce qu'un parti unique ? | Un système où un seul parti est autorisé | Un parti qui a gagné une élection | Un parti d'opposition | Un parti régional | > Il empêche la libre compétition politique.
Quel texte interdit les partis qui prônent la division du pays sur une base tribale ou régionale ? | La loi sur les partis politiques | Le Code de la route | Le règlement intérieur | Le code minier | > Les partis doivent respecter l'unité nationale et l'intégrité du territoire.
Que signifie « militer » pour une cause ? | S'engager activement pour la défendre | La combattre | L'ignorer | La vendre | > Le militantisme est une forme de participation citoyenne.
`)),
    T('f6', 6004, 'instruments-de-protection-des-droits', "Droits de l'homme: Les instruments de protection des droits", [6, 10, 11], rows(`
En quelle année ont été adoptés les deux Pactes internationaux relatifs aux droits de l'homme ? | 1966 | 1948 | 1981 | 1989 | > Le Pacte sur les droits civils et politiques et celui sur les droits économiques, sociaux et culturels.
Qu'appelle-t-on les droits de la première génération ? | Les droits civils et politiques | Les droits économiques et sociaux | Les droits de solidarité | Les droits des animaux | > Ils protègent la personne contre l'arbitraire (liberté, vote, procès équitable).
Qu'appelle-t-on les droits de la troisième génération ? | Les droits de solidarité, comme le droit à la paix ou à un environnement sain | Les droits civils | Les droits politiques | Les droits de propriété | > Ils concernent les peuples et l'humanité entière.
En quelle année la Charte africaine des droits de l'homme et des peuples a-t-elle été adoptée ? | 1981 | 1963 | 1948 | 2002 | > Elle a été adoptée à Nairobi et est entrée en vigueur en 1986.
Quel organe de l'ONU, basé à Genève, examine la situation des droits de l'homme dans les États ? | Le Conseil des droits de l'homme | Le Conseil de sécurité | La FAO | L'UNESCO | > Il procède à l'examen périodique universel de chaque État.
Quelle institution nationale promeut et protège les droits de l'homme au Cameroun ? | La Commission des droits de l'homme du Cameroun | La CONAC | ELECAM | Le FEICOM | > Créée en 2019, elle a succédé à la Commission nationale des droits de l'homme et des libertés.
Quelle convention de 1979 protège les droits des femmes ? | La Convention sur l'élimination de toutes les formes de discrimination à l'égard des femmes | La Charte de Banjul | La Convention de Genève de 1949 | Le traité de la CEMAC | > Elle est connue sous le sigle anglais CEDAW.
Qu'est-ce qu'une ONG de défense des droits de l'homme ? | Une organisation non gouvernementale qui surveille et dénonce les violations | Un ministère | Une juridiction d'État | Un parti politique | > Amnesty International en est un exemple connu.
Quels droits protège le préambule de la Constitution camerounaise ? | Les droits et libertés de la DUDH, de la Charte des Nations unies et de la Charte africaine | Seulement le droit de propriété | Seulement les droits des fonctionnaires | Aucun | > Le préambule fait partie intégrante de la Constitution.
Qu'est-ce qu'une violation des droits de l'homme ? | Une atteinte aux droits fondamentaux d'une personne | Le paiement d'une amende légale | Une élection | Une décision de justice équitable | > La torture, la détention arbitraire ou la discrimination en sont des exemples.
Que signifie l'« universalité » des droits de l'homme ? | Ils appartiennent à tous les êtres humains, partout | Ils ne valent qu'en Europe | Ils sont réservés aux citoyens riches | Ils changent chaque année | > Les droits de l'homme sont aussi indivisibles et inaliénables.
Qu'est-ce que l'abolition de la peine de mort ? | La suppression de cette peine dans la loi | L'exécution des condamnés | Une réduction de salaire | Un jour férié | > De nombreux États l'ont abolie au nom du droit à la vie.
`)),
    T('f6', 6005, 'participation-citoyenne', 'Citoyenneté: La participation citoyenne et la société civile', [6, 10, 11], rows(`
Qu'est-ce qu'une association ? | Un groupement de personnes qui mettent en commun leurs connaissances ou activités dans un but autre que le partage de bénéfices | Une entreprise commerciale | Un service de l'État | Une famille | > La liberté d'association est garantie par la loi.
Qu'est-ce qu'une ONG ? | Une organisation non gouvernementale, indépendante de l'État, qui agit pour l'intérêt général | Un ministère | Une entreprise publique | Un parti politique au pouvoir | > Les ONG interviennent dans la santé, l'éducation, l'environnement, les droits de l'homme.
Qu'est-ce qu'un syndicat ? | Une organisation qui défend les intérêts professionnels de ses membres | Un club de football | Un parti unique | Une banque | > Les syndicats négocient avec les employeurs et l'État.
Qu'est-ce qu'une grève ? | L'arrêt collectif et concerté du travail pour appuyer des revendications | Des congés payés | Un licenciement | Une fête | > Le droit de grève s'exerce dans les conditions fixées par la loi.
Quel moyen permet aux citoyens de participer au budget de leur commune ? | Les consultations publiques et le budget participatif | La grève générale | Le boycott des élections | La violence | > Certaines communes associent les habitants au choix des projets.
Qu'est-ce que l'éco-citoyenneté ? | Un comportement responsable envers l'environnement | Un impôt sur les voitures | Une élection municipale | Une fête nationale | > Trier ses déchets, économiser l'eau et l'énergie en sont des exemples.
Qu'est-ce qu'un lobby ou groupe de pression ? | Un groupe qui cherche à influencer les décisions publiques en faveur de ses intérêts | Un tribunal | Un parti unique | Une équipe sportive | > Syndicats, associations professionnelles ou ONG peuvent jouer ce rôle.
Pourquoi l'abstention électorale affaiblit-elle la démocratie ? | Les élus représentent alors une petite partie des citoyens | Elle augmente le nombre de votants | Elle renforce la légitimité des élus | Elle n'a aucune conséquence | > Une forte participation renforce la légitimité des institutions.
Qu'est-ce que l'opinion publique ? | L'ensemble des idées partagées par une grande partie de la population | L'avis d'un seul ministre | Une loi | Un décret | > Les médias et les sondages l'expriment et l'influencent.
Comment un élève peut-il exercer sa citoyenneté au lycée ? | En votant pour ses délégués et en participant aux clubs | En refusant les règles | En dégradant le matériel | En trichant | > La vie scolaire est un apprentissage de la démocratie.
Quel rôle jouent les médias dans une démocratie ? | Informer les citoyens et permettre le débat public | Remplacer les élections | Juger les criminels | Voter les lois | > Une presse libre et responsable est un pilier de la démocratie.
Qu'est-ce que la désinformation ? | La diffusion volontaire de fausses informations pour tromper | Une information vérifiée | Un cours d'histoire | Un journal officiel | > Vérifier ses sources avant de partager est un devoir citoyen.
`)),
    T('f6', 6006, 'reglement-pacifique-des-differends', 'Paix: Le règlement pacifique des différends et la sécurité collective', [6, 10, 11], rows(`
Quel chapitre de la Charte des Nations unies porte sur le règlement pacifique des différends ? | Le chapitre VI | Le chapitre I | Le chapitre XII | Le chapitre XIX | > Il prévoit la négociation, l'enquête, la médiation, la conciliation, l'arbitrage et le règlement judiciaire.
Qu'est-ce que la sécurité collective ? | Un système où les États s'engagent à agir ensemble contre une agression | Le droit de chaque État d'attaquer ses voisins | Une assurance privée | Une armée nationale | > C'est le principe qui fonde le Conseil de sécurité.
Quel organe de l'UA est chargé de la prévention et du règlement des conflits ? | Le Conseil de paix et de sécurité | Le Parlement panafricain | La BEAC | La Commission de la CEMAC | > Il peut décider de missions de paix sur le continent.
Quelle est la date de l'arrêt de la Cour internationale de justice sur la frontière terrestre et maritime entre le Cameroun et le Nigeria ? | 10 octobre 2002 | 1er janvier 1960 | 20 mai 1972 | 14 août 2008 | > Cet arrêt a reconnu la souveraineté camerounaise sur Bakassi.
Quelle commission a été mise en place pour appliquer l'arrêt de la CIJ sur la frontière Cameroun-Nigeria ? | La Commission mixte Cameroun-Nigeria | La CONAC | Le Conseil constitutionnel | La CEMAC | > Placée sous l'égide de l'ONU, elle a travaillé à la démarcation de la frontière.
Qu'est-ce qu'une mission de maintien de la paix ? | Le déploiement de personnels internationaux pour aider un pays à sortir d'un conflit | Une guerre d'invasion | Une campagne électorale | Une mission commerciale | > Les Casques bleus de l'ONU en sont l'exemple le plus connu.
Qu'est-ce que le désarmement ? | La réduction ou l'élimination des armes | L'achat massif d'armes | La fabrication d'armes | La guerre | > Il diminue les risques de conflits meurtriers.
Qu'est-ce qu'une résolution du Conseil de sécurité ? | Une décision ou recommandation adoptée par le Conseil | Une loi camerounaise | Un décret présidentiel | Un arrêt de la Cour suprême | > Certaines résolutions sont obligatoires pour les États membres.
Qu'est-ce que le droit international humanitaire ? | Les règles qui protègent les personnes ne participant pas ou plus aux combats | Les règles du commerce mondial | Le droit de la famille | Le Code de la route | > Il est fondé sur les Conventions de Genève de 1949.
Qui a fondé la Croix-Rouge ? | Henry Dunant | Nelson Mandela | Albert Schweitzer | Jean Monnet | > Le Comité international de la Croix-Rouge est né à Genève en 1863.
Qu'est-ce qu'une zone démilitarisée ? | Un espace où toute présence militaire est interdite par accord | Une caserne | Un camp d'entraînement | Un champ de bataille | > Elle sert de tampon entre d'anciens belligérants.
Quel est le rôle d'un observateur électoral international ? | Vérifier que les élections se déroulent de manière libre et transparente | Voter à la place des citoyens | Proclamer les résultats | Désigner les candidats | > Sa présence renforce la confiance dans le scrutin.
`)),
    T('f6', 6007, 'le-parlement-et-la-loi', 'Institutions: Le travail parlementaire', [6, 10, 11], rows(`
Qui préside l'Assemblée nationale ? | Le président de l'Assemblée nationale, élu par les députés | Le Premier ministre | Le Président de la République | Le doyen du Sénat nommé à vie | > Le bureau de l'Assemblée est élu par les députés.
Qui assure l'intérim du Président de la République en cas de vacance ? | Le président du Sénat | Le Premier ministre | Le président de l'Assemblée nationale | Le président de la Cour suprême | > Si le président du Sénat est lui-même empêché, c'est son suppléant selon l'ordre de préséance du Sénat.
Comment appelle-t-on un groupe de députés qui examine en détail les projets de loi d'un domaine ? | Une commission | Un conseil municipal | Une cour d'appel | Un bureau de vote | > Les commissions préparent le travail de la séance plénière.
Qu'est-ce qu'une question orale au gouvernement ? | Une question posée par un parlementaire à un membre du gouvernement en séance | Un examen oral | Un référendum | Une élection | > C'est un moyen de contrôle de l'action gouvernementale.
Qu'est-ce que l'immunité parlementaire ? | Une protection qui empêche de poursuivre un parlementaire pour ses opinions et votes | Un droit de ne pas payer d'impôts | Un droit de ne jamais être jugé | Une exemption de vote | > Elle garantit la liberté de parole des élus.
Qu'est-ce que la navette parlementaire ? | Les allers-retours d'un texte entre l'Assemblée nationale et le Sénat | Un bus des députés | Un vote populaire | La promulgation | > Le texte circule jusqu'à ce que les deux chambres s'accordent.
Qu'est-ce que le domaine de la loi ? | Les matières que seul le Parlement peut régler par la loi | Les sujets réservés aux communes | Les règles du règlement intérieur des lycées | Les décisions des chefs traditionnels | > Les autres matières relèvent du pouvoir réglementaire.
Qui peut saisir le Conseil constitutionnel pour contrôler une loi avant sa promulgation ? | Notamment le Président de la République, les présidents des chambres ou un tiers des députés ou des sénateurs | N'importe quel élève | Un commerçant | Un maire seul | > Les présidents d'exécutifs régionaux peuvent aussi le saisir sur les intérêts de leur région.
Comment appelle-t-on une réunion de l'Assemblée nationale et du Sénat ensemble ? | Le Congrès | Le Conseil des ministres | Le comice | Le plébiscite | > Le Congrès rassemble les membres des deux chambres du Parlement.
Qu'est-ce qu'une ordonnance ? | Un acte du Président, pris sur habilitation du Parlement, dans le domaine de la loi | Une décision de la Cour suprême | Un vote populaire | Une loi votée par le Sénat seul | > Elle doit ensuite être ratifiée par le Parlement.
Qu'est-ce qu'une loi de ratification ? | Une loi qui autorise l'approbation d'un traité international | Une loi sur les impôts locaux | Une loi électorale | Un décret | > Certains traités ne peuvent être ratifiés qu'après autorisation du Parlement.
Qu'est-ce que le quorum ? | Le nombre minimum de membres présents pour qu'une assemblée délibère valablement | Le nombre de lois votées | Le salaire des députés | La durée des sessions | > Sans quorum, le vote n'est pas valable.
`)),
    T('f6', 6008, 'le-code-general-des-ctd', 'Décentralisation: Les organes des collectivités territoriales', [6, 10, 11], rows(`
Quels sont les organes de la région ? | Le conseil régional et le président du conseil régional (exécutif régional) | Le gouverneur et le préfet | Le maire et le sous-préfet | Le Sénat et l'Assemblée | > Les organes de la région sont élus ; le gouverneur représente l'État.
Combien de conseillers régionaux compte chaque conseil régional ? | 90 | 10 | 180 | 58 | > 70 délégués des départements et 20 représentants du commandement traditionnel.
Comment s'appellent les deux chambres de l'Assemblée régionale du Nord-Ouest et du Sud-Ouest ? | La House of Divisional Representatives et la House of Chiefs | Le Sénat et l'Assemblée nationale | Le conseil municipal et le conseil de discipline | La chambre des comptes et la chambre judiciaire | > Elles traduisent le statut spécial de ces deux régions.
Quel organe, propre au statut spécial, défend les usagers face aux administrations régionales et communales du Nord-Ouest et du Sud-Ouest ? | Le Public Independent Conciliator | Le préfet | Le gouverneur | Le Premier ministre | > Ce médiateur est prévu par le Code général des CTD de 2019.
Qui dirige une communauté urbaine depuis le Code de 2019 ? | Le maire de la ville | Le délégué du gouvernement | Le gouverneur | Le préfet | > Le maire de la ville a remplacé le délégué du gouvernement, autrefois nommé.
Qu'est-ce qu'une communauté urbaine ? | Un regroupement de communes d'arrondissement dans une grande ville | Un quartier | Un village | Un département | > Douala et Yaoundé sont, par exemple, des communautés urbaines.
Quelles sont les ressources d'une commune ? | Les impôts et taxes locaux, les dotations de l'État et les revenus de son patrimoine | La seule générosité des habitants | Les recettes de la BEAC | Les amendes du Conseil constitutionnel | > La fiscalité locale et les transferts de l'État financent les communes.
Qui exerce la tutelle de l'État sur les régions ? | Le ministre chargé des collectivités territoriales, avec le représentant de l'État dans la région | Le maire | Le Premier ministre seulement | Aucune autorité | > La tutelle vérifie la légalité sans supprimer l'autonomie.
Quel principe permet de transférer des compétences aux collectivités en même temps que les moyens nécessaires ? | Le principe de concomitance du transfert des compétences et des ressources | Le principe du parti unique | Le principe de la séparation des Églises | Le principe du droit du sang | > Une compétence transférée sans ressources serait impossible à exercer.
Quel est le rôle du conseil municipal ? | Délibérer sur les affaires de la commune, notamment le budget | Juger les délits | Voter les lois | Nommer les préfets | > Le maire exécute les délibérations du conseil municipal.
Qu'est-ce que le développement local ? | L'amélioration des conditions de vie à l'échelle d'un territoire, avec ses habitants | La construction d'usines à l'étranger | L'emprunt de l'État seul | La centralisation | > La décentralisation en est un levier.
Quel organe est la plus petite collectivité territoriale décentralisée ? | La commune | La région | Le département | L'arrondissement | > L'arrondissement est une circonscription administrative, pas une collectivité.
`)),
    T('f6', 6009, 'ethique-et-integrite', 'Éthique: L’intégrité dans la vie publique', [6, 10, 11], rows(`
Qu'est-ce que le conflit d'intérêts ? | Une situation où un intérêt personnel peut influencer une décision prise pour le public | Un débat à l'Assemblée | Une grève | Un procès | > Un agent en conflit d'intérêts doit se retirer de la décision.
Qu'est-ce que la redevabilité ? | L'obligation pour un responsable de rendre compte de sa gestion | Le droit de ne rien expliquer | Un impôt | Une dette privée | > Les gestionnaires publics rendent compte aux citoyens et aux organes de contrôle.
Qu'est-ce que la transparence dans la gestion publique ? | Rendre accessibles les informations sur les décisions et les dépenses | Cacher les budgets | Détruire les archives | Refuser les contrôles | > La transparence limite la corruption.
Qu'est-ce que la fraude aux examens ? | Le fait d'obtenir une note ou un diplôme par des moyens illicites | Le fait de réviser | Le fait d'arriver à l'heure | Le fait de poser une question | > Elle est sanctionnée et dévalorise les diplômes.
Qu'est-ce que le trafic d'influence ? | Monnayer son influence réelle ou supposée pour obtenir une décision favorable | Aider un camarade à réviser | Voter librement | Faire campagne | > C'est une infraction proche de la corruption.
Qu'est-ce que la concussion ? | Le fait, pour un agent public, de percevoir une somme qu'il sait ne pas être due | Le paiement d'un impôt dû | Un don à une association | Un prêt bancaire | > C'est une atteinte à la probité.
Qu'est-ce qu'un marché public ? | Un contrat conclu par l'administration pour acheter des biens, des services ou des travaux | Un marché de vivres | Une foire | Une loterie | > Les règles de mise en concurrence visent l'égalité et la transparence.
Qu'est-ce qu'un lanceur d'alerte ? | Une personne qui signale de bonne foi des faits illégaux dont elle a connaissance | Un journaliste sportif | Un sonneur de cloche | Un policier en patrouille | > Il contribue à la lutte contre la corruption.
Quel organe contrôle l'exécution du budget de l'État ? | La chambre des comptes de la Cour suprême, avec le Parlement | Le Conseil constitutionnel seul | Les chefferies | Les écoles | > Le Parlement vote la loi de règlement et la chambre des comptes juge les comptes.
Quelle valeur est contraire au népotisme ? | Le mérite | Le favoritisme | Le tribalisme | La corruption | > Recruter selon le mérite garantit l'égalité des chances.
Qu'est-ce que l'éthique ? | La réflexion sur les valeurs qui guident l'action humaine | Une matière de mathématiques | Un impôt | Une institution internationale | > Elle s'interroge sur le bien et le mal dans les comportements.
Qu'est-ce qu'un code de déontologie ? | L'ensemble des règles de conduite d'une profession | Un code secret | Le Code de la route | Une loi de finances | > Médecins, journalistes, enseignants ont des règles déontologiques.
`)),
    // ---------------- Terminales (A, C, D) ----------------
    ...terminaleTopics(),
    ...tableTopics(),
  ];
}

function terminaleTopics() {
  return [
    T('f7', 7001, 'etat-de-droit', "Démocratie: L'État de droit et la hiérarchie des normes", [7, 8, 9], rows(`
Qu'est-ce que la hiérarchie des normes ? | Le classement des règles de droit, chacune devant respecter celles qui lui sont supérieures | Le classement des fonctionnaires par salaire | La liste des ministres | L'ordre des régions | > Constitution, traités, lois, règlements : une norme inférieure doit respecter la norme supérieure.
Quelle norme est au sommet de l'ordre juridique interne ? | La Constitution | Le décret | L'arrêté | La circulaire | > Le Conseil constitutionnel veille au respect de la Constitution.
Selon la Constitution camerounaise, quelle est la valeur des traités régulièrement ratifiés ? | Une autorité supérieure à celle des lois, sous réserve de réciprocité | Une valeur inférieure aux arrêtés | Aucune valeur | Une valeur égale à un règlement intérieur | > L'article 45 de la Constitution le prévoit.
Quel juge contrôle la légalité des actes de l'administration ? | Le juge administratif | Le juge coutumier | Le juge de paix sportif | L'arbitre de football | > Il peut annuler un acte administratif illégal.
Qu'est-ce que le principe de légalité ? | L'administration doit agir conformément au droit | L'administration fait ce qu'elle veut | Les citoyens n'ont pas à respecter la loi | Seul le juge est soumis à la loi | > Le principe de légalité est un pilier de l'État de droit.
Qu'est-ce qu'un décret ? | Un acte réglementaire ou individuel pris par le Président ou le Premier ministre | Une loi votée par le Parlement | Un jugement | Un traité | > Le décret est un acte de l'exécutif.
Qu'est-ce qu'un arrêté ? | Un acte administratif pris par un ministre, un gouverneur, un préfet ou un maire | Une loi constitutionnelle | Une décision de l'ONU | Un jugement de la Cour suprême | > L'arrêté est inférieur au décret dans la hiérarchie des normes.
Que signifie « nul n'est censé ignorer la loi » ? | On ne peut pas échapper à la loi en prétendant ne pas la connaître | Il faut apprendre toutes les lois par cœur | Les lois sont secrètes | Seuls les juristes doivent connaître la loi | > D'où l'importance de la publication des lois au Journal officiel.
Qu'est-ce qu'un procès équitable ? | Un procès devant un juge indépendant et impartial, avec droit à la défense | Un procès sans avocat | Un procès secret sans preuve | Un procès décidé d'avance | > C'est un droit fondamental de toute personne poursuivie.
Qu'est-ce que la non-rétroactivité de la loi pénale ? | Une loi pénale plus sévère ne s'applique pas à des faits commis avant elle | Une loi s'applique toujours au passé | Une loi ne s'applique jamais | La loi change chaque jour | > Nul ne peut être puni pour un acte qui n'était pas une infraction quand il a été commis.
Qu'est-ce que la grâce présidentielle ? | La remise totale ou partielle d'une peine par le Président de la République | L'annulation d'une loi | Une élection anticipée | Un impôt | > Le droit de grâce est reconnu au Président par la Constitution.
Qui est chargé de poursuivre les infractions au nom de la société ? | Le ministère public (le procureur) | L'avocat de la défense | Le greffier | Le témoin | > Le procureur exerce l'action publique.
Qu'est-ce que l'amnistie ? | Une loi qui efface le caractère d'infraction de certains faits | Une peine de prison | Une amende | Un jugement d'appel | > À la différence de la grâce, l'amnistie est votée par le Parlement.
`)),
    T('f7', 7002, 'le-pouvoir-executif', 'Institutions: Le pouvoir exécutif', [7, 8, 9], rows(`
De quels organes le pouvoir exécutif est-il composé au Cameroun ? | Le Président de la République et le gouvernement | Le Sénat et l'Assemblée nationale | La Cour suprême et les tribunaux | Les communes et les régions | > Le Président définit la politique de la Nation ; le gouvernement la met en œuvre.
Pour combien d'années le Président de la République est-il élu selon la Constitution ? | Sept ans, rééligible | Cinq ans, non rééligible | Quatre ans | Neuf ans | > Le mandat de sept ans est fixé par l'article 6.
Quelle condition d'origine la Constitution impose-t-elle aux candidats à la présidence ? | Être citoyen camerounais d'origine | Être né à Yaoundé | Avoir été ministre | Parler trois langues | > Il faut aussi jouir de ses droits civiques et politiques et avoir au moins 35 ans.
Qui nomme aux emplois civils et militaires de l'État ? | Le Président de la République | Le président du Sénat | Le maire de Yaoundé | Le Conseil économique et social | > Il peut déléguer certains pouvoirs au Premier ministre.
Quel pouvoir exceptionnel le Président peut-il exercer en cas de péril grave ? | Proclamer l'état d'urgence ou l'état d'exception | Dissoudre la Cour suprême | Supprimer la Constitution | Nommer les députés | > La Constitution encadre ces régimes d'exception.
Que fait le Président avant d'entrer en fonctions ? | Il prête serment | Il passe un concours | Il démissionne du Parlement | Il est confirmé par le Sénat | > Le serment engage le Président à respecter la Constitution.
Quel est le rôle du gouvernement ? | Mettre en œuvre la politique de la Nation définie par le Président | Voter les lois | Juger les litiges | Contrôler la constitutionnalité des lois | > Il dispose de l'administration et de la force publique.
Qui coordonne l'action des ministres ? | Le Premier ministre | Le président de l'Assemblée nationale | Le gouverneur du Centre | Le Secrétaire général de l'UA | > Le Premier ministre, chef du gouvernement, dirige l'action gouvernementale.
Qu'est-ce que le pouvoir réglementaire ? | Le pouvoir de prendre des actes généraux (décrets, arrêtés) dans les matières qui ne relèvent pas de la loi | Le pouvoir de voter le budget | Le pouvoir de juger | Le pouvoir de réviser la Constitution | > Il est exercé par le Président et, par délégation, le Premier ministre.
Qui est le chef de la diplomatie et négocie les traités ? | Le Président de la République | Le président du Sénat | Le ministre des Sports | Le maire de Douala | > Il négocie et ratifie les traités, avec autorisation du Parlement lorsque la loi l'exige.
Quel texte précise les conditions de l'élection présidentielle au Cameroun ? | Le code électoral | Le Code de la famille | Le Code minier | Le règlement intérieur du Sénat | > Le code électoral de 2012 rassemble les règles des différentes élections.
Qu'est-ce qu'un remaniement ministériel ? | Une modification de la composition du gouvernement | Une révision de la Constitution | Une élection anticipée | Une dissolution du Sénat | > Le Président nomme et met fin aux fonctions des ministres.
Qui peut prononcer la dissolution de l'Assemblée nationale ? | Le Président de la République, après consultation prévue par la Constitution | Le Premier ministre seul | Le Sénat | Le Conseil constitutionnel | > La dissolution entraîne de nouvelles élections législatives.
`)),
    T('f7', 7003, 'le-pouvoir-legislatif', 'Institutions: Le pouvoir législatif', [7, 8, 9], rows(`
Combien de parlementaires compte le Parlement camerounais au total ? | 280 : 180 députés et 100 sénateurs | 180 | 100 | 360 | > L'Assemblée nationale compte 180 députés et le Sénat 100 sénateurs.
Qui représente la Nation tout entière ? | Les députés, élus au suffrage universel direct | Les gouverneurs | Les maires | Les chefs traditionnels | > Chaque député représente la Nation, pas seulement sa circonscription.
Quel âge minimum faut-il avoir pour être élu député ? | 23 ans | 20 ans | 35 ans | 40 ans | > L'âge d'éligibilité à l'Assemblée nationale est fixé à 23 ans révolus.
En quelle année le Sénat camerounais a-t-il été mis en place ? | 2013 | 1996 | 1972 | 2008 | > Prévu par la Constitution de 1996, le Sénat a été installé après les élections sénatoriales de 2013.
Quelle chambre a le dernier mot en cas de désaccord persistant sur un texte, selon la procédure prévue ? | L'Assemblée nationale | Le Sénat | Le Conseil constitutionnel | La Cour suprême | > Après la procédure de conciliation, l'Assemblée peut statuer définitivement dans les conditions prévues.
Que vote le Parlement chaque année pour autoriser les dépenses de l'État ? | La loi de finances | Le code électoral | La Constitution | Un décret | > Sans loi de finances, l'État ne peut ni percevoir l'impôt ni dépenser légalement.
Qu'est-ce qu'une commission d'enquête parlementaire ? | Une commission créée par une chambre pour enquêter sur des faits déterminés | Une juridiction pénale | Un conseil municipal | Un bureau de vote | > Elle fait partie des moyens de contrôle du Parlement.
Qu'est-ce que le scrutin mixte utilisé pour les législatives au Cameroun ? | Un scrutin qui combine le système majoritaire et la représentation proportionnelle | Un scrutin réservé aux femmes | Un vote par tirage au sort | Un vote à main levée | > Il donne une prime à la liste arrivée en tête tout en représentant d'autres listes.
Qui élit les sénateurs ? | Les conseillers municipaux et régionaux | Tous les électeurs | Les députés | Les ministres | > Ce collège électoral en fait une élection au suffrage universel indirect.
Qu'est-ce que l'amendement d'un texte de loi ? | Une modification proposée pendant son examen | Son annulation par un juge | Sa promulgation | Sa traduction | > Parlementaires et gouvernement peuvent amender les textes.
Pourquoi un Parlement à deux chambres (bicaméral) ? | Pour un examen plus approfondi des lois et la représentation des collectivités | Pour doubler les salaires | Pour ralentir toutes les décisions sans raison | Pour remplacer le gouvernement | > Le Sénat représente les collectivités territoriales décentralisées.
Qui promulgue une loi adoptée par le Parlement ? | Le Président de la République | Le président de l'Assemblée nationale | Le Premier ministre | Le Conseil constitutionnel | > La promulgation intervient dans un délai fixé par la Constitution, sauf seconde lecture demandée.
`)),
    T('f7', 7004, 'le-pouvoir-judiciaire', 'Institutions: Le pouvoir judiciaire et les juridictions', [7, 8, 9], rows(`
Quelle est la plus haute juridiction de l'État en matière judiciaire, administrative et de jugement des comptes ? | La Cour suprême | Le Conseil constitutionnel | La cour d'appel | Le tribunal de première instance | > Elle comprend une chambre judiciaire, une chambre administrative et une chambre des comptes.
Combien de cours d'appel compte le Cameroun, à raison d'une par région ? | Dix | Cinquante-huit | Une | Trois cent soixante | > Il y a une cour d'appel au chef-lieu de chaque région.
Qu'est-ce qu'un tribunal militaire ? | Une juridiction spécialisée dans certaines infractions liées à la défense et aux armes | Un tribunal pour enfants | Un tribunal de commerce | Une chambre de la Cour suprême | > Sa compétence est fixée par la loi.
Quel tribunal juge les crimes au premier degré ? | Le tribunal de grande instance | Le tribunal de première instance | Le Conseil constitutionnel | Le tribunal coutumier | > Le tribunal de première instance juge les contraventions et délits.
Quels sont les deux systèmes juridiques qui coexistent au Cameroun ? | La Common Law et le droit d'inspiration romano-germanique (civil law) | Le droit islamique et le droit chinois | Le droit maritime et le droit aérien | Le droit romain antique et le droit grec | > Le bijuridisme est un héritage des deux anciennes puissances administrantes.
Quel code rassemble la procédure pénale applicable dans tout le pays depuis 2005 ? | Le Code de procédure pénale | Le code électoral | Le Code de la route | Le code minier | > Adopté en 2005, il a unifié la procédure pénale des deux parties du pays.
Que signifie l'inamovibilité des magistrats du siège ? | Ils ne peuvent être déplacés sans garanties, ce qui protège leur indépendance | Ils ne peuvent jamais quitter leur bureau | Ils sont nommés à vie par le peuple | Ils ne jugent jamais | > Cette garantie vise à protéger les juges des pressions.
Quelle est la différence entre un crime, un délit et une contravention ? | Ils sont classés selon leur gravité : le crime est le plus grave | Il n'y en a aucune | La contravention est la plus grave | Le délit est toujours puni de mort | > Contravention < délit < crime.
Qu'est-ce que la Cour commune de justice et d'arbitrage de l'OHADA ? | La juridiction supérieure du droit des affaires harmonisé en Afrique | Une juridiction de la CEMAC pour les crimes | Un tribunal militaire | Une commission électorale | > Elle siège à Abidjan.
Qui peut saisir un tribunal ? | Toute personne qui estime ses droits lésés | Seulement les fonctionnaires | Seulement les hommes | Seulement les riches | > L'accès à la justice est un droit de chacun.
Qu'est-ce que l'assistance judiciaire ? | L'aide permettant aux personnes démunies d'accéder à la justice | Un avocat payé par l'adversaire | Une amende | Une grâce | > Elle garantit l'égalité devant la justice.
Quel magistrat dirige les enquêtes et décide des poursuites ? | Le procureur de la République | Le juge du siège | Le greffier en chef | L'huissier | > Le parquet représente la société.
`)),
    T('f7', 7005, 'nationalite-et-droits-civiques', 'Citoyenneté: La nationalité, les droits civiques et les devoirs', [7, 8, 9], rows(`
Quels sont les deux grands modes d'attribution de la nationalité d'origine ? | Le droit du sang et le droit du sol | Le mariage et le divorce | L'emploi et le logement | L'école et l'université | > La nationalité d'origine s'acquiert à la naissance.
Quels sont les principaux modes d'acquisition de la nationalité après la naissance ? | Le mariage, la naturalisation et la réintégration | L'achat et la location | Le sport et la musique | Le diplôme et le concours | > Ils sont soumis aux conditions fixées par le Code de la nationalité.
Qu'est-ce que la déchéance de nationalité ? | Le retrait de la nationalité acquise, prononcé dans les cas graves prévus par la loi | Une fête nationale | Un changement de nom | Un voyage à l'étranger | > Elle ne concerne en principe que la nationalité acquise.
Qu'est-ce que la majorité civile ? | L'âge à partir duquel une personne exerce seule ses droits civils | L'âge du vote | L'âge de la retraite | L'âge d'entrée à l'école | > Au Cameroun, la majorité civile est fixée à 21 ans.
À quel âge se trouve la majorité électorale au Cameroun ? | 20 ans | 18 ans | 21 ans | 23 ans | > La Constitution fixe à 20 ans l'âge du droit de vote.
Qu'est-ce que l'éligibilité ? | La capacité d'être candidat à une élection | Le droit de voter | L'obligation de voter | L'interdiction de voter | > Chaque mandat a ses conditions d'âge et de droits civiques.
Qu'est-ce que le civisme fiscal ? | Le respect volontaire de ses obligations fiscales | L'évasion fiscale | La fraude douanière | Le refus de l'impôt | > Il permet de financer les services publics.
Pourquoi le service militaire ou la défense de la patrie est-il un devoir du citoyen ? | La défense de la Nation incombe à tous les citoyens | Parce qu'il rapporte de l'argent | Il ne concerne que les étrangers | C'est un loisir | > La Constitution affirme le devoir de défendre la patrie.
Qu'est-ce qu'un titre de séjour ? | Le document qui autorise un étranger à résider dans le pays | Un passeport camerounais | Un acte de naissance | Une carte d'électeur | > Les étrangers en situation régulière ont des droits protégés par la loi.
Quel document délivre-t-on pour prouver qu'une personne n'a pas de condamnation ? | L'extrait de casier judiciaire | L'acte de naissance | Le certificat de nationalité | La carte grise | > Il est souvent demandé pour les concours et les emplois publics.
Qu'est-ce que l'état civil ? | L'ensemble des éléments qui identifient une personne (nom, naissance, filiation, mariage, décès) | Le statut de fonctionnaire | La nationalité d'un pays voisin | Le lieu de travail | > Les actes d'état civil sont établis par l'officier d'état civil.
Qu'est-ce que l'exercice des droits civiques ? | Participer à la vie politique : voter, être élu, servir comme juré ou témoin | Partir en vacances | Acheter des biens | Se marier | > Une condamnation peut priver de l'exercice de certains droits civiques.
`)),
    T('f7', 7006, 'libertes-publiques-et-limites', 'Libertés publiques: Les libertés et leurs limites', [7, 8, 9], rows(`
Qu'est-ce que l'état d'urgence ? | Un régime d'exception qui renforce temporairement les pouvoirs de l'administration | Une fête nationale | Un jour de vote | Un état de santé grave | > Il peut restreindre certaines libertés pour faire face à un péril.
Quel est le régime juridique des associations au Cameroun ? | Elles se forment librement, par simple déclaration, sauf les associations étrangères et religieuses qui sont autorisées | Elles sont toutes interdites | Elles doivent être créées par l'État | Elles doivent être des entreprises | > La loi de 1990 sur la liberté d'association distingue la déclaration et l'autorisation.
Quelle liberté est en cause lorsqu'une personne est détenue sans jugement au-delà des délais légaux ? | La liberté individuelle (sûreté) | La liberté du commerce | La liberté de culte | La liberté de la presse | > La garde à vue et la détention provisoire sont strictement encadrées.
Qu'est-ce que l'habeas corpus ? | Une procédure qui permet de faire contrôler par un juge la légalité d'une détention | Un droit de vote | Un impôt | Une règle de football | > Issu de la Common Law, il est prévu par le Code de procédure pénale.
Qu'est-ce que la liberté de la communication sociale ? | La liberté de créer et d'exploiter des médias, dans le respect de la loi | L'obligation de lire un journal | La censure | Le monopole de l'État sur l'information | > Le Conseil national de la communication régule les médias.
Quel organe régule les médias au Cameroun ? | Le Conseil national de la communication | ELECAM | La CONAC | Le FEICOM | > Il veille au respect de la déontologie et de la loi par les médias.
Pourquoi l'ordre public peut-il limiter une liberté ? | Pour préserver la sécurité, la tranquillité et la salubrité publiques | Pour faire plaisir aux autorités | Pour punir les opposants | Jamais | > La limite doit être nécessaire et proportionnée.
Qu'est-ce que la diffamation ? | L'imputation d'un fait qui porte atteinte à l'honneur d'une personne | Une critique d'une œuvre d'art | Une opinion politique | Une information exacte d'intérêt public | > La liberté d'expression ne couvre pas la diffamation.
Qu'est-ce que le droit à la vie privée ? | Le droit de chacun au secret de sa correspondance et de son domicile | Le droit de lire le courrier des autres | Le droit de filmer les voisins | Le droit de publier les secrets d'autrui | > Le domicile est inviolable et le secret de la correspondance garanti.
Qu'est-ce que la liberté de conscience ? | Le droit d'avoir ses convictions, religieuses ou non | L'obligation d'avoir une religion | L'interdiction de toute croyance | L'obligation de changer de religion | > Elle est garantie par le préambule de la Constitution.
Qu'est-ce que la liberté d'entreprendre ? | Le droit de créer et d'exercer une activité économique dans le respect de la loi | Le droit de ne pas payer d'impôts | Le droit de vendre des drogues | Le droit d'exploiter des enfants | > Elle est encadrée par les règles fiscales, sociales et de santé.
Qu'est-ce qu'une réunion publique ? | Une réunion ouverte à tous, tenue dans un lieu accessible au public | Une réunion de famille | Un cours au lycée | Un conseil des ministres | > Elle est soumise à une déclaration préalable.
`)),
    T('f7', 7007, 'onu-ua-et-paix-mondiale', 'Organisations internationales: L’ONU, l’UA et la paix dans le monde', [7, 8, 9], rows(`
Combien d'États sont membres de l'ONU ? | 193 | 54 | 100 | 250 | > Le dernier État admis est le Soudan du Sud, en 2011.
Combien d'États sont membres de l'Union africaine ? | 55 | 54 | 193 | 6 | > Tous les États du continent sont membres de l'UA.
Dans quelle ville l'acte constitutif de l'Union africaine a-t-il été adopté en 2000 ? | Lomé | Durban | Addis-Abeba | Yaoundé | > L'UA a ensuite été lancée à Durban le 9 juillet 2002.
Dans quelle ville l'Union africaine a-t-elle été officiellement lancée en 2002 ? | Durban | Lomé | Syrte | Abuja | > Elle a remplacé l'OUA, créée en 1963 à Addis-Abeba.
Quel principe de l'OUA l'UA a-t-elle assoupli en prévoyant un droit d'intervention dans certaines circonstances graves ? | La non-ingérence dans les affaires intérieures | Le panafricanisme | L'égalité des États | Le règlement pacifique des conflits | > L'UA peut intervenir en cas de crimes de guerre, de génocide ou de crimes contre l'humanité.
Quel programme de l'UA fixe la vision de développement du continent à long terme ? | L'Agenda 2063 | Le plan Marshall | Le traité de Rome | La Charte de l'Atlantique | > Lancé lors du cinquantenaire de l'OUA en 2013, il vise une Afrique intégrée, prospère et pacifique.
Qu'est-ce que la ZLECAf ? | La Zone de libre-échange continentale africaine | Une zone militaire | Une réserve naturelle | Une monnaie africaine | > Son accord a été signé à Kigali en 2018.
Quelle juridiction internationale juge les personnes accusées de génocide, crimes de guerre et crimes contre l'humanité ? | La Cour pénale internationale | La Cour internationale de justice | La Cour suprême du Cameroun | La Cour de justice de la CEMAC | > La CPI, créée par le Statut de Rome (1998), siège à La Haye ; la CIJ juge des différends entre États.
Quels objectifs l'ONU a-t-elle adoptés en 2015 pour l'horizon 2030 ? | Les Objectifs de développement durable (17 ODD) | Les Objectifs du millénaire (8 OMD) | Le plan d'ajustement structurel | L'Agenda 2063 | > Les 17 ODD ont succédé aux Objectifs du millénaire pour le développement.
Qu'est-ce que le terrorisme ? | L'usage de la violence contre des civils pour semer la peur et atteindre des buts politiques | Une guerre déclarée entre États | Une manifestation pacifique | Une grève | > Le Cameroun lutte notamment contre Boko Haram dans l'Extrême-Nord.
Quelle force multinationale lutte contre Boko Haram autour du lac Tchad ? | La Force multinationale mixte | Les Casques bleus de la MINUSMA | L'OTAN | La force de la CEMAC en Europe | > Elle a été mise en place par les pays du bassin du lac Tchad, avec le Bénin.
Quel organe principal de l'ONU a supervisé les territoires sous tutelle jusqu'à leur indépendance ? | Le Conseil de tutelle | Le Conseil de sécurité | Le Conseil économique et social | Le Secrétariat | > Ses activités ont été suspendues en 1994 après l'indépendance du dernier territoire (Palaos).
`)),
    T('f7', 7008, 'bilinguisme-et-vivre-ensemble', 'Vivre-ensemble: Bilinguisme, multiculturalisme et unité nationale', [7, 8, 9], rows(`
Quelle est l'origine historique du bilinguisme officiel au Cameroun ? | L'administration du territoire par la France et le Royaume-Uni, puis la réunification de 1961 | La colonisation allemande seule | L'arrivée des Portugais | La création de la CEMAC | > Les deux parties, francophone et anglophone, se sont réunies le 1er octobre 1961.
Que célèbre-t-on le 1er octobre au Cameroun ? | La réunification de 1961 | L'indépendance de 1960 | L'État unitaire de 1972 | La fête du Travail | > Ce jour-là, le Cameroun oriental et le Cameroun méridional se sont réunis en République fédérale.
Qu'était la République fédérale du Cameroun (1961-1972) ? | Un État fédéral formé du Cameroun oriental et du Cameroun occidental | Une colonie allemande | Une monarchie | Une province du Nigeria | > L'État unitaire l'a remplacée après le référendum du 20 mai 1972.
Quel plébiscite a décidé du sort du Cameroun méridional britannique ? | Le plébiscite du 11 février 1961 | Le référendum du 20 mai 1972 | Le référendum de 1996 | Les élections de 1992 | > Le Southern Cameroons a choisi le rattachement au Cameroun, le Northern Cameroons le Nigeria.
Qu'est-ce que l'intégration nationale ? | Le processus qui fait des différentes communautés une nation unie | La division du pays en ethnies | L'exclusion des minorités | La suppression des langues | > L'école, le sport et le bilinguisme y contribuent.
Quel grand dialogue s'est tenu à Yaoundé du 30 septembre au 4 octobre 2019 ? | Le Grand dialogue national | Le sommet de la CEMAC | Le Congrès du parti unique | Le Concile de Yaoundé | > Il a notamment recommandé le statut spécial du Nord-Ouest et du Sud-Ouest.
Quel examen officiel passent les élèves du sous-système anglophone en fin de secondaire ? | Le GCE Advanced Level | Le Baccalauréat | Le Probatoire | Le BEPC | > Le GCE Board organise les examens du sous-système anglophone.
Qu'est-ce que la discrimination ? | Le fait de traiter différemment une personne en raison de son origine, son sexe, sa religion ou sa langue | Le fait de choisir un métier | Le fait de voter | Le fait de parler deux langues | > La Constitution proclame l'égalité de tous.
Qu'est-ce que le discours de haine ? | Un propos qui incite à la haine ou à la violence contre un groupe | Une critique argumentée | Un débat politique | Un discours officiel | > La loi camerounaise punit l'outrage tribal et les propos haineux.
Quels moyens favorisent le vivre-ensemble ? | L'éducation, le dialogue interculturel et le respect de la loi | La violence | Le tribalisme | La discrimination | > Le vivre-ensemble se construit au quotidien.
Que signifie « unité dans la diversité » ? | Être une seule nation tout en respectant la pluralité des cultures | Imposer une seule culture | Séparer les communautés | Interdire les langues nationales | > La diversité culturelle est une richesse pour l'unité nationale.
Quel organe produit des recommandations pour la pratique du bilinguisme dans l'administration ? | La Commission nationale pour la promotion du bilinguisme et du multiculturalisme | La Cour suprême | La FIFA | La BEAC | > Elle suit la mise en œuvre des dispositions constitutionnelles sur le bilinguisme.
`)),
    T('f7', 7009, 'paix-securite-et-droit-humanitaire', 'Paix: La paix, la sécurité et le droit humanitaire', [7, 8, 9], rows(`
En quelle année ont été adoptées les quatre Conventions de Genève ? | 1949 | 1863 | 1945 | 1989 | > Elles protègent les blessés, les naufragés, les prisonniers de guerre et les civils.
Quel emblème protège les services médicaux en temps de guerre ? | La croix rouge ou le croissant rouge | La colombe | L'étoile jaune | Le drapeau blanc seul | > Attaquer une personne ou un lieu marqué de cet emblème est interdit.
Quel principe du droit humanitaire impose de distinguer civils et combattants ? | Le principe de distinction | Le principe de légalité fiscale | Le principe de laïcité | Le principe de majorité | > Seuls les objectifs militaires peuvent être attaqués.
Qu'est-ce qu'un crime contre l'humanité ? | Une attaque généralisée ou systématique contre une population civile | Une infraction au Code de la route | Une faute de gestion | Une grève illégale | > Ces crimes sont imprescriptibles et peuvent être jugés par la CPI.
Qu'est-ce qu'un enfant soldat ? | Un enfant recruté ou utilisé par une force ou un groupe armé | Un élève d'une école militaire adulte | Un jeune scout | Un cadet sportif | > Le recrutement d'enfants est interdit par le droit international.
Qu'est-ce qu'un déplacé interne ? | Une personne qui a fui son domicile mais reste dans son pays | Un réfugié dans un autre pays | Un touriste | Un diplomate | > Les crises dans certaines régions ont provoqué d'importants déplacements internes.
Quel comité, créé en 1863, est le gardien du droit international humanitaire ? | Le Comité international de la Croix-Rouge | L'UNESCO | L'OMS | Le FMI | > Il siège à Genève.
Qu'est-ce que la culture de la paix selon l'UNESCO ? | Un ensemble de valeurs et de comportements qui rejettent la violence et préviennent les conflits | Une course aux armements | Une fête traditionnelle | Un traité commercial | > Elle passe par l'éducation, la tolérance et le dialogue.
Qu'est-ce que le désarmement, la démobilisation et la réintégration (DDR) ? | Un processus qui aide d'anciens combattants à rendre les armes et à retourner à la vie civile | Un concours militaire | Une élection | Un impôt | > Le Cameroun a créé en 2018 un comité national de DDR.
Qu'est-ce qu'une mine antipersonnel ? | Un engin explosif conçu pour blesser ou tuer des personnes | Un gisement de fer | Un outil agricole | Un jouet | > La Convention d'Ottawa (1997) l'interdit.
Quel est le rôle de l'armée dans un État de droit ? | Défendre l'intégrité du territoire sous l'autorité du pouvoir civil | Gouverner à la place des élus | Faire la politique | Juger les civils sans règle | > Les forces de défense sont soumises aux autorités constitutionnelles.
Qu'est-ce que la résilience d'une communauté ? | Sa capacité à se relever après une crise | Sa tendance à la violence | Son refus du dialogue | Sa pauvreté | > La solidarité et les institutions solides renforcent la résilience.
`)),
    T('f7', 7010, 'developpement-durable', 'Environnement: Le développement durable et les engagements internationaux', [7, 8, 9], rows(`
Dans quelle ville s'est tenu le Sommet de la Terre de 1992 ? | Rio de Janeiro | Paris | Kyoto | Nairobi | > Il a popularisé la notion de développement durable.
Quel accord international de 2015 vise à limiter le réchauffement climatique bien en dessous de 2 °C ? | L'accord de Paris | Le protocole de Kyoto | La Convention de Genève | Le traité de N'Djamena | > Il a été adopté lors de la COP21.
Quels sont les trois piliers du développement durable ? | Économique, social et environnemental | Militaire, religieux et sportif | Politique, fiscal et douanier | Urbain, rural et maritime | > Le développement durable concilie ces trois dimensions.
Qu'est-ce que le rapport Brundtland (1987) ? | Le rapport qui a défini le développement durable | Un traité de paix | Une loi camerounaise | Une charte africaine | > « Un développement qui répond aux besoins du présent sans compromettre la capacité des générations futures de répondre aux leurs. »
Quel grand massif forestier partagé notamment par le Cameroun est le deuxième poumon vert de la planète ? | Le bassin du Congo | L'Amazonie | La forêt boréale | Le Sahel | > La COMIFAC coordonne la gestion des forêts d'Afrique centrale.
Qu'est-ce qu'une étude d'impact environnemental ? | Une étude préalable des effets d'un projet sur l'environnement | Un examen de fin d'année | Un recensement de la population | Un audit financier | > La loi-cadre sur l'environnement de 1996 l'impose pour certains projets.
Qu'est-ce que l'économie verte ? | Une économie qui réduit les risques environnementaux et la pénurie de ressources | Une économie fondée sur le pétrole seul | Le commerce des légumes seulement | Une économie sans monnaie | > Énergies renouvelables et gestion durable des ressources en sont des éléments.
Lequel de ces exemples est une énergie renouvelable ? | L'énergie solaire | Le pétrole | Le charbon | Le gaz naturel | > Le soleil, le vent et l'eau se renouvellent ; les combustibles fossiles s'épuisent.
Quel barrage hydroélectrique est situé sur la Sanaga ? | Le barrage de Song Loulou | Le barrage d'Assouan | Le barrage de Kariba | Le barrage des Trois-Gorges | > Édéa et Song Loulou, sur la Sanaga, produisent une grande partie de l'électricité du pays.
Qu'est-ce que le principe pollueur-payeur ? | Celui qui pollue doit supporter le coût de la réparation des dommages | L'État paie toujours à la place du pollueur | Les victimes paient | Personne ne paie | > C'est un principe de la loi-cadre sur l'environnement.
Qu'est-ce que la biodiversité ? | La diversité des êtres vivants et des écosystèmes | La pollution de l'eau | Une maladie des plantes | La culture d'une seule plante | > Le Cameroun possède une biodiversité très riche.
Qu'est-ce qu'un puits de carbone ? | Un milieu qui absorbe plus de CO<sub>2</sub> qu'il n'en rejette, comme une forêt | Une mine de charbon | Une usine | Un puits d'eau | > Les forêts du bassin du Congo stockent d'énormes quantités de carbone.
`)),
  ];
}

// Questions on the administrative map, from the tables of the Sixième–Troisième module.
const de = (x) => deArticle(le(x));
const cap = ucfirst;
function mapQuestions(kind) {
  const n = 10;
  if (kind === 'dept-town') {
    return DEPARTEMENTS.map(([, town, r, dd], i) => ({ question: `Quel est le chef-lieu du département ${dd} ?`,
      answers: [town, DEPARTEMENTS[(i + 2) % n][1], DEPARTEMENTS[(i + 4) % n][1], DEPARTEMENTS[(i + 7) % n][1]],
      explanation: `${town} est le chef-lieu du département ${dd}, dans la région ${de(r)}.` }));
  }
  if (kind === 'town-region') {
    return REGIONS.map(([r, , other], i) => ({ question: `Dans quelle région se trouve la ville de ${other} ?`,
      answers: [cap(le(r)), cap(le(REGIONS[(i + 1) % n][0])), cap(le(REGIONS[(i + 5) % n][0])), cap(le(REGIONS[(i + 8) % n][0]))],
      explanation: `${other} est une ville de la région ${de(r)}, dont le chef-lieu est ${REGIONS[i][1]}.` }));
  }
  if (kind === 'dept-region') {
    return DEPARTEMENTS.map(([, town, r, dd], i) => ({ question: `Dans quelle région se trouve le département ${dd} ?`,
      answers: [cap(le(r)), ...[3, 6, 8].map((k) => cap(le(DEPARTEMENTS[(i + k) % n][2])))],
      explanation: `Le département ${dd}, chef-lieu ${town}, est dans la région ${de(r)}.` }));
  }
  if (kind === 'governor') {
    return REGIONS.map(([r, town], i) => ({ question: `Dans quelle ville siège le gouverneur de la région ${de(r)} ?`,
      answers: [town, REGIONS[i][2], REGIONS[(i + 3) % n][1], REGIONS[(i + 6) % n][1]],
      explanation: `Le gouverneur réside au chef-lieu de la région : ${town}.` }));
  }
  return DEPARTEMENTS.map(([, town, , dd], i) => ({ question: `Dans quelle ville siège le préfet du département ${dd} ?`,
    answers: [town, DEPARTEMENTS[(i + 1) % n][1], DEPARTEMENTS[(i + 5) % n][1], DEPARTEMENTS[(i + 9) % n][1]],
    explanation: `Le préfet réside au chef-lieu du département : ${town}.` }));
}

function tableTopics() {
  return [
    T('f5', 5010, 'carte-administrative', 'Organisation administrative: La carte administrative du Cameroun', [5, 12], [...mapQuestions('dept-town'), ...mapQuestions('town-region')]),
    T('f5', 5011, 'la-sante-publique', 'Santé: La santé publique, affaire de tous', [5, 12], rows(`
Qu'est-ce que la santé selon l'OMS ? | Un état de complet bien-être physique, mental et social | La simple absence de maladie | Le fait d'être riche | Le fait d'être jeune | > Cette définition figure dans la Constitution de l'OMS (1946).
Qu'est-ce que la couverture santé universelle ? | L'accès de tous aux soins de santé sans difficultés financières excessives | Des soins réservés aux fonctionnaires | La fermeture des hôpitaux privés | Un impôt sur les malades | > Le Cameroun a engagé sa mise en place progressive.
Qu'est-ce que le Programme élargi de vaccination (PEV) ? | Un programme public qui vaccine gratuitement les enfants contre plusieurs maladies | Une campagne électorale | Un programme de construction de routes | Une assurance privée | > Le PEV protège contre la rougeole, la polio, la tuberculose, etc.
Pourquoi l'automédication est-elle dangereuse ? | On peut prendre un mauvais médicament ou une mauvaise dose | Elle est toujours gratuite | Elle guérit toutes les maladies | Elle est recommandée par les médecins | > Les médicaments de la rue sont souvent contrefaits ou mal conservés.
Pourquoi les médicaments vendus dans la rue sont-ils dangereux ? | Ils peuvent être faux, périmés ou mal conservés | Ils sont trop chers | Ils sont toujours efficaces | Ils sont contrôlés par l'OMS | > Il faut acheter ses médicaments en pharmacie.
Qu'est-ce que le dépistage volontaire du VIH ? | Un test fait librement pour connaître son statut sérologique | Un vaccin contre le VIH | Une obligation pour voyager | Un traitement définitif | > Connaître son statut permet de se soigner tôt et de protéger les autres.
Que signifie « ARV » dans la lutte contre le VIH ? | Antirétroviraux, médicaments qui freinent le virus | Association des régions volontaires | Agence régionale de la ville | Aide rapide au voyage | > Les ARV permettent aux personnes vivant avec le VIH de vivre longtemps.
Pourquoi la stigmatisation des malades est-elle nuisible ? | Elle pousse les malades à se cacher et à ne pas se soigner | Elle protège la population | Elle guérit les maladies | Elle est prévue par la loi | > Le respect des malades est un devoir de solidarité.
Qu'est-ce qu'une épidémie ? | La propagation rapide d'une maladie dans une population | Une maladie rare | Une maladie héréditaire | Un vaccin | > Le choléra peut provoquer des épidémies lorsque l'hygiène fait défaut.
Quel ministère est chargé de la santé au Cameroun ? | Le ministère de la Santé publique | Le ministère des Mines | Le ministère des Transports | Le ministère des Sports | > Le MINSANTE définit et applique la politique sanitaire.
Qu'est-ce que la mutuelle de santé ? | Une organisation d'entraide où les membres cotisent pour couvrir leurs frais de soins | Un hôpital privé de luxe | Un médicament | Une maladie | > La mutualisation des risques rend les soins plus accessibles.
Qu'est-ce que la santé de la reproduction ? | Le bien-être lié à la sexualité et à la procréation, y compris l'information et la prévention | Un sport | Une maladie tropicale | Un examen scolaire | > Elle comprend la prévention des grossesses précoces et des infections sexuellement transmissibles.
`)),
    T('f6', 6010, 'regions-et-departements', 'Organisation administrative: Régions et départements', [6, 10, 11], [...mapQuestions('dept-region'), ...mapQuestions('governor')]),
    T('f6', 6011, 'egalite-femmes-hommes', 'Citoyenneté: L’égalité entre les femmes et les hommes', [6, 10, 11], rows(`
Qu'est-ce que l'égalité de genre ? | L'égalité des droits, des responsabilités et des chances entre femmes et hommes | La supériorité des hommes | La supériorité des femmes | La séparation des sexes à l'école | > La Constitution proclame l'égalité de tous devant la loi.
Quel ministère est chargé de la promotion de la femme au Cameroun ? | Le ministère de la Promotion de la femme et de la famille | Le ministère de la Défense | Le ministère des Mines | Le ministère du Commerce | > Le MINPROFF défend les droits des femmes et de la famille.
Quel est le thème central de la Journée internationale du 8 mars ? | Les droits des femmes | Les droits de l'enfant | La paix | L'environnement | > Elle est célébrée chaque année au Cameroun.
Qu'est-ce qu'une violence basée sur le genre ? | Une violence exercée contre une personne en raison de son sexe ou de son genre | Un accident de la route | Une bagarre de football | Une maladie | > Violences conjugales, mariages forcés, mutilations en sont des exemples.
Pourquoi la scolarisation des filles est-elle importante ? | Elle améliore la santé, l'autonomie et le développement de toute la société | Elle n'a aucun intérêt | Elle retarde le développement | Elle est interdite | > Une fille instruite transmet davantage de savoirs à ses enfants.
Qu'est-ce que le repassage des seins ? | Une pratique néfaste qui consiste à écraser la poitrine des jeunes filles | Un soin médical | Une tradition sans danger | Une technique de couture | > Cette pratique cause douleurs et lésions ; elle doit être combattue.
Qu'est-ce que la parité en politique ? | Une représentation égale des femmes et des hommes dans les fonctions électives | Un seul parti | Un vote réservé aux femmes | L'interdiction des candidatures féminines | > Le code électoral demande aux listes de tenir compte du genre.
Qu'est-ce qu'un stéréotype de genre ? | Une idée toute faite sur ce que doivent faire les filles ou les garçons | Une loi | Une vérité scientifique | Un droit | > « Les maths ne sont pas pour les filles » est un stéréotype.
Qu'est-ce que l'autonomisation économique des femmes ? | Le renforcement de leur capacité à gagner et gérer leurs propres revenus | Leur interdiction de travailler | La confiscation de leurs biens | Leur dépendance totale | > Les associations et tontines féminines y contribuent.
Quel texte international protège spécialement les droits des femmes en Afrique ? | Le Protocole de Maputo | Le traité de Versailles | La Charte de la CEMAC | La Convention d'Ottawa | > Protocole à la Charte africaine relatif aux droits des femmes, adopté en 2003.
Qu'est-ce que le mariage forcé ? | Un mariage conclu sans le libre consentement de l'un des époux | Un mariage civil | Un mariage célébré à la mairie | Un mariage entre adultes consentants | > Le consentement libre des époux est une condition du mariage.
Quelle attitude favorise l'égalité à la maison ? | Partager les tâches ménagères entre filles et garçons | Réserver toutes les tâches aux filles | Interdire l'école aux filles | Donner plus à manger aux garçons | > L'égalité commence dans la famille.
`)),
    T('f7', 7011, 'autorites-et-chefs-lieux', 'Organisation administrative: Les autorités administratives et leurs sièges', [7, 8, 9], [...mapQuestions('governor'), ...mapQuestions('prefect')]),
    T('f7', 7012, 'l-impot-et-le-budget', "Citoyenneté: L'impôt et le budget de l'État", [7, 8, 9], rows(`
Qu'est-ce que l'impôt ? | Un prélèvement obligatoire sans contrepartie directe, destiné à financer les charges publiques | Un don volontaire | Le prix d'un service privé | Une amende de police | > Tous contribuent aux charges publiques selon leurs capacités.
Quel impôt frappe la consommation de biens et services ? | La taxe sur la valeur ajoutée (TVA) | L'impôt sur le revenu des personnes physiques | L'impôt foncier | La patente | > La TVA est payée par le consommateur final.
Qu'est-ce que l'impôt sur le revenu des personnes physiques (IRPP) ? | Un impôt direct calculé sur les revenus des particuliers | Une taxe sur les importations | Un impôt sur les sociétés | Un droit de timbre | > C'est un impôt direct.
Quelle administration recouvre les impôts intérieurs au Cameroun ? | La Direction générale des impôts | La BEAC | ELECAM | La CONAC | > La douane recouvre, elle, les droits sur les importations et exportations.
Quelle est la différence entre un impôt direct et un impôt indirect ? | Le direct est payé par le contribuable lui-même sur ses revenus ou biens ; l'indirect est inclus dans le prix | Il n'y en a aucune | Le direct est facultatif | L'indirect est payé seulement par l'État | > L'IRPP est direct ; la TVA est indirecte.
Qu'est-ce qu'un budget en déficit ? | Un budget où les dépenses dépassent les recettes | Un budget où les recettes dépassent les dépenses | Un budget sans dépenses | Un budget privé | > Le déficit est financé par l'emprunt.
Qu'est-ce que la dette publique ? | L'ensemble des emprunts de l'État et des organismes publics | L'argent des particuliers à la banque | Les salaires des fonctionnaires | Les recettes de la TVA | > Elle doit être remboursée avec intérêts.
Qui exécute le budget de l'État ? | Le gouvernement, par ses ordonnateurs et comptables | Le Parlement seul | Les tribunaux | Les chefs traditionnels | > Le Parlement l'autorise et en contrôle l'exécution.
Qu'est-ce que la loi de règlement ? | La loi qui constate les résultats de l'exécution du budget d'une année | La loi électorale | La loi sur les partis | Le règlement intérieur d'un lycée | > Elle permet au Parlement de contrôler l'exécution du budget.
Qu'est-ce que le budget-programme ? | Un budget présenté par programmes avec des objectifs et des indicateurs de performance | Un budget secret | Un budget sans dépenses | Un budget familial | > Le Cameroun l'applique depuis 2013 pour mieux mesurer les résultats.
Qu'est-ce que l'évasion fiscale ? | Le fait d'échapper à l'impôt, légalement ou non, par divers moyens | Le paiement anticipé de l'impôt | Un cadeau de l'État | Une subvention | > Elle prive l'État de ressources pour les services publics.
Qu'est-ce qu'un contribuable ? | Une personne ou une entreprise qui paie des impôts | Un fonctionnaire des impôts | Un député | Un juge | > Chaque contribuable a un numéro d'identifiant unique.
`)),
  ];
}
