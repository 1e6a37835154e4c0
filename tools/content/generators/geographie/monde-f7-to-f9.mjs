// Geographie: the world of the Terminale programme (globalisation, the great
// powers, emerging countries, Africa in the world, sustainable development),
// shared by the three Terminales; tables of cities, regions and organisations
// feed templates, the rest is authored.

import { mulberry32, distractors, authored } from './_geo.mjs';

export const subject = 'Geographie';
const deName = (x) => (x.startsWith('Le ') ? `du ${x.slice(3)}` : /^[AEIOUÉÈ]/.test(x) ? `d'${x}` : `de ${x}`);
const T = [7, 8, 9];

// Cities of the powers and emerging countries: [city, country].
const CITIES = [
  ['New York', 'Les États-Unis', "première ville du pays et grande place financière (Wall Street)"], ['Chicago', 'Les États-Unis', "grande métropole des Grands Lacs"], ['Los Angeles', 'Les États-Unis', "métropole de Californie, capitale du cinéma (Hollywood)"], ['Houston', 'Les États-Unis', "capitale du pétrole, au Texas"], ['Détroit', 'Les États-Unis', "berceau de l'industrie automobile américaine"], ['Seattle', 'Les États-Unis', "port du Pacifique où sont nés Boeing et Amazon"],
  ['Shanghai', 'La Chine', "capitale économique et premier port à conteneurs du monde"], ['Shenzhen', 'La Chine', "première zone économique spéciale (1980), près de Hong Kong"], ['Canton (Guangzhou)', 'La Chine', "métropole du delta de la rivière des Perles"], ['Wuhan', 'La Chine', "grande ville industrielle sur le Yangzi"], ['Chongqing', 'La Chine', "métropole de l'intérieur, en amont des Trois-Gorges"],
  ['Osaka', 'Le Japon', "deuxième pôle urbain du pays, sur la mégalopole du Tokaido"], ['Nagoya', 'Le Japon', "ville de l'automobile (Toyota), sur le Tokaido"], ['Yokohama', 'Le Japon', "grand port voisin de Tokyo"], ['Kobe', 'Le Japon', "grand port de la baie d'Osaka"], ['Sapporo', 'Le Japon', "principale ville de l'île de Hokkaido"],
  ['Saint-Pétersbourg', 'La Russie', "ancienne capitale impériale, port sur la Baltique"], ['Vladivostok', 'La Russie', "terminus du Transsibérien, port du Pacifique"], ['Novossibirsk', 'La Russie', "principale ville de Sibérie"], ['Mourmansk', 'La Russie', "port arctique libre de glaces grâce à un courant chaud"],
  ['São Paulo', 'Le Brésil', "première métropole et cœur économique du pays"], ['Rio de Janeiro', 'Le Brésil', "ancienne capitale, grande ville touristique"], ['Manaus', 'Le Brésil', "métropole de l'Amazonie, zone franche industrielle"],
  ['Bombay (Mumbai)', "L'Inde", "capitale économique et ville de Bollywood"], ['Bangalore', "L'Inde", "« Silicon Valley » du pays"], ['Calcutta (Kolkata)', "L'Inde", "grande métropole du delta du Gange"],
  ['Johannesburg', "L'Afrique du Sud", "métropole du Gauteng, née des mines d'or"], ['Le Cap', "L'Afrique du Sud", "port du sud-ouest, siège du Parlement"], ['Durban', "L'Afrique du Sud", "premier port du pays, sur l'océan Indien"],
];
const COUNTRIES = ['Les États-Unis', 'La Chine', 'Le Japon', 'La Russie', 'Le Brésil', "L'Inde", "L'Afrique du Sud"];

// Regions and landmarks: [name, country, note].
const PLACES = [
  ['la Silicon Valley', 'Les États-Unis', 'Près de San Francisco, en Californie, elle concentre les géants du numérique.'],
  ['la Manufacturing Belt', 'Les États-Unis', 'Ancien cœur industriel du Nord-Est, autour des Grands Lacs.'],
  ['la Sun Belt', 'Les États-Unis', 'Les États du Sud et de l\'Ouest, dynamiques depuis les années 1970.'],
  ['la mégalopole BosWash', 'Les États-Unis', 'Elle s\'étire de Boston à Washington en passant par New York.'],
  ['Wall Street', 'Les États-Unis', 'La rue de la Bourse de New York, symbole de la finance mondiale.'],
  ['la mégalopole du Tokaido', 'Le Japon', 'Elle relie Tokyo, Nagoya et Osaka sur la côte pacifique de Honshu.'],
  ['l\'île de Honshu', 'Le Japon', 'C\'est la plus grande île de l\'archipel japonais.'],
  ['le barrage des Trois-Gorges', 'La Chine', 'Sur le Yangzi, c\'est la plus grande centrale hydroélectrique du monde.'],
  ['la zone économique spéciale de Shenzhen', 'La Chine', 'Créée en 1980, près de Hong Kong.'],
  ['le lac Baïkal', 'La Russie', 'En Sibérie, c\'est le lac le plus profond du monde.'],
  ['la Sibérie', 'La Russie', 'Immense région froide riche en hydrocarbures, en bois et en minerais.'],
  ['le massif de l\'Oural', 'La Russie', 'Il marque la limite conventionnelle entre l\'Europe et l\'Asie.'],
  ['la forêt amazonienne', 'Le Brésil', 'Le Brésil en possède la plus grande partie.'],
  ['la région du Gauteng', "L'Afrique du Sud", 'Autour de Johannesburg et Pretoria, c\'est le cœur économique du pays.'],
];

function placeQuestions(rnd) {
  const qs = [];
  for (const [city, c, note] of CITIES) {
    qs.push({ question: `Dans quel pays se trouve la ville ${deName(city)} ?`, answers: [c, ...distractors(c, COUNTRIES, 3, rnd)], explanation: `${city} se trouve ${c.replace(/^Les /, 'aux ').replace(/^Le /, 'au ').replace(/^La /, 'en ').replace(/^L'/, 'en ')} : ${note}.` });
  }
  for (const [p, c, note] of PLACES) {
    qs.push({ question: `Dans quel pays se trouve ${p} ?`, answers: [c, ...distractors(c, COUNTRIES, 3, rnd)], explanation: note });
  }
  return qs;
}

// Organisations: [acronym, meaning, seat, wrong meanings].
const ORGS = [
  ['OMC', 'Organisation mondiale du commerce', 'Genève', ['Organisation mondiale de la croissance', 'Office mondial des changes']],
  ['FMI', 'Fonds monétaire international', 'Washington', ['Fonds mondial d\'investissement', 'Forum monétaire intercontinental']],
  ['ONU', 'Organisation des Nations unies', 'New York', ['Office des nations unifiées', 'Organisation des nouvelles unions']],
  ['OCDE', 'Organisation de coopération et de développement économiques', 'Paris', ['Office central du développement de l\'Europe', 'Organisation des cultures et des échanges']],
  ['OPEP', 'Organisation des pays exportateurs de pétrole', 'Vienne', ['Office des produits et de l\'énergie du pétrole', 'Organisation pour l\'environnement et la planète']],
  ['UNESCO', 'Organisation des Nations unies pour l\'éducation, la science et la culture', 'Paris', ['Union des États pour la sécurité commune', 'Organisation des Nations unies pour l\'enfance']],
  ['FAO', 'Organisation des Nations unies pour l\'alimentation et l\'agriculture', 'Rome', ['Fonds africain d\'organisation', 'Fédération des agriculteurs de l\'Ouest']],
  ['OMS', 'Organisation mondiale de la santé', 'Genève', ['Office mondial de la sécurité', 'Organisation des marchés solidaires']],
];
const SEATS = ['Genève', 'Washington', 'New York', 'Paris', 'Vienne', 'Rome', 'Bruxelles', 'Londres'];

function orgQuestions(rnd) {
  const qs = [];
  for (const [a, m, seat, wrong] of ORGS) {
    qs.push({ question: `Que signifie le sigle ${a} ?`, answers: [m, ...wrong], explanation: `${a} : ${m}, dont le siège est à ${seat}.` });
    qs.push({ question: `Dans quelle ville se trouve le siège de l'${a} ?`.replace("de l'FMI", 'du FMI').replace("de l'FAO", 'de la FAO'), answers: [seat, ...distractors(seat, SEATS, 3, rnd)], explanation: `${m} (${a}) : son siège est à ${seat}.` });
  }
  return qs;
}

// European Union members and non-members, for the "which one belongs" template.
const EU = ['la France', "l'Allemagne", "l'Italie", "l'Espagne", 'le Portugal', 'la Belgique', 'les Pays-Bas', 'la Pologne', 'la Grèce', "l'Irlande", 'la Suède', 'la Roumanie', 'la Croatie', "l'Autriche"];
const NON_EU = ['la Norvège', 'la Suisse', 'le Royaume-Uni', "l'Islande", 'la Serbie', 'la Turquie', "l'Ukraine", 'la Russie'];
const sortKey = (x) => x.replace(/^(le |la |les |l')/, '');

function euQuestions(rnd) {
  return EU.map((m) => {
    const answers = [m[0].toUpperCase() + m.slice(1), ...distractors(m, NON_EU, 3, rnd).map((x) => x[0].toUpperCase() + x.slice(1))];
    const listed = answers.map((x) => x[0].toLowerCase() + x.slice(1)).sort((x, y) => sortKey(x).localeCompare(sortKey(y), 'fr'));
    return {
      question: `Parmi ${listed.slice(0, -1).join(', ')} et ${listed[listed.length - 1]}, lequel est membre de l'Union européenne ?`,
      answers,
      explanation: `${answers[0]} ${m.startsWith('les ') ? 'sont membres' : 'est membre'} de l'UE ; le Royaume-Uni l'a quittée en 2020 et la Norvège, la Suisse ou l'Islande n'y ont jamais adhéré.`,
    };
  });
}

const MONDIALISATION = authored([
  ['Qu\'est-ce qu\'une firme multinationale (FMN) ?', 'Une entreprise qui a des filiales dans plusieurs pays', 'Une entreprise publique d\'un seul pays', 'Une organisation internationale', 'Une petite entreprise familiale', '> Exemples : Toyota, Total, Coca-Cola, Samsung.'],
  ['Qu\'est-ce qu\'une délocalisation ?', 'Le transfert d\'une activité vers un pays où les coûts sont plus bas', 'La création d\'une nouvelle ville', 'Le retour des émigrés', 'La fermeture d\'une frontière', '> Les salaires bas ont attiré de nombreuses usines en Asie.'],
  ['Que désigne l\'expression « investissements directs à l\'étranger » (IDE) ?', 'Des capitaux placés par une entreprise pour créer ou contrôler une activité dans un autre pays', 'L\'aide alimentaire d\'urgence', 'Les impôts payés à l\'étranger', 'Les dépenses des touristes', '> Ils sont un moteur de la mondialisation.'],
  ['Quelle invention a révolutionné le transport maritime des marchandises dans la seconde moitié du XX<sup>e</sup> siècle ?', 'Le conteneur', 'La pirogue', 'La machine à vapeur', 'Le dirigeable', '> Ces boîtes standard passent du navire au camion ou au train sans être ouvertes.'],
  ['Par quel moyen passe l\'essentiel du commerce mondial de marchandises, en volume ?', 'Par la mer', 'Par avion', 'Par le rail', 'Par la route', '> Environ 80 % des marchandises échangées voyagent par bateau.'],
  ['Comment appelle-t-on les trois pôles qui dominent l\'économie mondiale ?', 'La Triade', 'Le tiers-monde', 'Les BRICS', 'Le G77', '> Amérique du Nord, Europe occidentale et Asie orientale (Japon, puis Chine).'],
  ['Quel groupe de villes rassemble trois grandes places financières mondiales ?', 'New York, Londres et Tokyo', 'Douala, Lagos et Nairobi', 'Genève, Rome et Vienne', 'Dakar, Abidjan et Accra', '> Elles concentrent banques, bourses et sièges de grandes firmes.'],
  ['Qu\'est-ce qu\'une métropole mondiale ?', 'Une très grande ville qui commande des flux à l\'échelle du monde', 'Une petite ville rurale', 'Une capitale régionale sans influence', 'Un village de pêcheurs', '> New York, Londres, Paris et Tokyo sont des métropoles mondiales.'],
  ['Quel accord, signé en 1947, a précédé l\'OMC ?', 'Le GATT', 'Le traité de Rome', 'L\'ALENA', 'Le protocole de Kyoto', '> L\'OMC lui a succédé en 1995.'],
  ['En quelle année l\'OMC a-t-elle été créée ?', '1995', '1945', '1975', '2010', '> Elle règle les différends commerciaux entre ses membres.'],
  ['Quel canal relie l\'océan Atlantique à l\'océan Pacifique ?', 'Le canal de Panama', 'Le canal de Suez', 'Le canal du Mozambique', 'Le détroit de Gibraltar', '> Ouvert en 1914, il évite le contournement de l\'Amérique du Sud.'],
  ['Quel détroit d\'Asie du Sud-Est est l\'un des plus fréquentés du monde ?', 'Le détroit de Malacca', 'Le détroit de Béring', 'Le détroit de Gibraltar', 'Le Bosphore', '> Il relie l\'océan Indien à la mer de Chine.'],
  ['Par quel détroit passe une grande partie du pétrole du golfe Persique ?', 'Le détroit d\'Ormuz', 'Le détroit de Malacca', 'Le détroit de Béring', 'Le Pas-de-Calais', '> Il sépare l\'Iran de la péninsule Arabique.'],
  ['Qu\'appelle-t-on l\'altermondialisme ?', 'Un mouvement qui veut une autre mondialisation, plus juste', 'Le refus de toute relation entre pays', 'Une organisation de commerce', 'La conquête de l\'espace', '> Il critique notamment le pouvoir des FMN et des marchés financiers.'],
  ['Qu\'est-ce qu\'un paradis fiscal ?', 'Un territoire où les impôts sont très faibles et le secret bancaire fort', 'Un pays sans banques', 'Une zone touristique', 'Un parc national', '> Des capitaux y sont placés pour échapper à l\'impôt.'],
  ['Quel rôle joue Internet dans la mondialisation ?', 'Il permet des échanges instantanés d\'informations et de services', 'Il ralentit les échanges', 'Il remplace les navires', 'Il supprime les frontières politiques', '> Il facilite aussi le commerce en ligne et la finance.'],
  ['Qu\'est-ce qu\'une interface ?', 'Une zone de contact entre deux espaces qui favorise les échanges', 'Un désert', 'Un sommet montagneux', 'Une forêt protégée', '> Exemples : la frontière États-Unis–Mexique, les grands littoraux portuaires.'],
  ['Quel port est le premier port à conteneurs du monde ?', 'Shanghai', 'Rotterdam', 'Douala', 'New York', '> Les ports chinois dominent le trafic de conteneurs.'],
  ['Quel est le plus grand port d\'Europe ?', 'Rotterdam', 'Marseille', 'Hambourg', 'Anvers', '> Il se trouve aux Pays-Bas, à l\'embouchure du Rhin.'],
  ['Que désigne la « division internationale du travail » ?', 'La répartition des productions entre pays selon leurs avantages', 'Le partage des congés', 'Les grèves internationales', 'La fin du travail', '> Longtemps, le Sud a exporté des matières premières et le Nord des produits manufacturés.'],
  ['Qu\'est-ce que le G7 ?', 'Un groupe de sept grandes puissances économiques', 'Une organisation africaine', 'Une équipe de football', 'Une banque', '> États-Unis, Japon, Allemagne, Royaume-Uni, France, Italie et Canada.'],
  ['Lequel de ces pays ne fait pas partie du G7 ?', 'La Chine', 'Le Japon', 'Le Canada', "L'Italie", '> La Chine fait partie du G20, qui réunit aussi les grands pays émergents.'],
  ['Quel est un effet négatif de la mondialisation pour certains pays du Sud ?', 'La dépendance envers les exportations de matières premières', 'La fin de tout commerce', 'La disparition des villes', 'Le refroidissement du climat', '> Les cours mondiaux fixent leurs revenus.'],
  ['Qu\'est-ce qu\'une zone franche ?', 'Un espace où les entreprises bénéficient d\'avantages fiscaux et douaniers', 'Une zone interdite aux étrangers', 'Une réserve naturelle', 'Une zone militaire', '> Elle vise à attirer les investisseurs étrangers.'],
  ['Comment appelle-t-on l\'ensemble des flux de personnes qui quittent leur pays pour un autre ?', 'Les migrations internationales', 'L\'exode rural', 'Les migrations pendulaires', 'La transhumance', '> Les transferts d\'argent des migrants comptent beaucoup pour certains pays.'],
  ['Quel accord commercial a remplacé l\'ALENA en 2020 entre les États-Unis, le Canada et le Mexique ?', "L'ACEUM (USMCA)", 'Le Mercosur', "L'ASEAN", 'La ZLECAf', '> L\'ALENA était en vigueur depuis 1994.'],
  ['Quelle organisation régionale regroupe le Brésil, l\'Argentine, l\'Uruguay et le Paraguay ?', 'Le Mercosur', "L'ASEAN", "L'UE", 'La CEDEAO', '> Il a été créé en 1991.'],
  ['Quelle organisation regroupe des pays d\'Asie du Sud-Est ?', "L'ASEAN", 'Le Mercosur', 'La SADC', "L'OPEP", '> Elle réunit notamment l\'Indonésie, la Thaïlande, le Vietnam et Singapour.'],
]);

const USA = authored([
  ['Quelle est la capitale des États-Unis ?', 'Washington', 'New York', 'Los Angeles', 'Chicago', '> New York est la plus grande ville et la capitale financière.'],
  ['Combien d\'États compte la fédération des États-Unis ?', '50', '52', '13', '48', '> L\'Alaska et Hawaï sont devenus les 49<sup>e</sup> et 50<sup>e</sup> États en 1959.'],
  ['Quelle est la monnaie des États-Unis ?', 'Le dollar', "L'euro", 'La livre sterling', 'Le yen', '> C\'est la principale monnaie des échanges et des réserves dans le monde.'],
  ['Quel est le plus grand fleuve des États-Unis, qui se jette dans le golfe du Mexique ?', 'Le Mississippi', "L'Amazone", 'Le Saint-Laurent', 'Le Rio Grande', '> Avec son affluent le Missouri, il draine le centre du pays.'],
  ['Quelle chaîne de montagnes domine l\'Ouest des États-Unis ?', 'Les Rocheuses', 'Les Appalaches', 'Les Andes', "L'Himalaya", '> Les Appalaches, plus anciennes et moins hautes, sont à l\'Est.'],
  ['Pourquoi la Sun Belt attire-t-elle population et entreprises depuis les années 1970 ?', 'Climat agréable, hautes technologies et ouverture sur le Pacifique et le Mexique', 'Grandes mines de charbon anciennes', 'Climat polaire', 'Absence de villes', '> Californie, Texas et Floride en sont les moteurs.'],
  ['Comment appelle-t-on les grandes firmes américaines du numérique (Google, Apple, Meta, Amazon, Microsoft) ?', 'Les GAFAM', 'Les BRICS', 'Les keiretsu', 'Les dragons', '> Elles dominent Internet et les services numériques dans le monde.'],
  ['Qu\'est-ce que le soft power des États-Unis ?', 'Leur influence par la culture, les idées et le mode de vie', 'Leur puissance militaire uniquement', 'Leurs mines de charbon', 'Leurs barrages', '> Cinéma d\'Hollywood, musique, marques et universités diffusent le modèle américain.'],
  ['Quel quartier de Los Angeles est le symbole du cinéma américain ?', 'Hollywood', 'Wall Street', 'Manhattan', 'Silicon Valley', '> Le cinéma est un vecteur du soft power américain.'],
  ['Que désigne la « Corn Belt » ?', 'La grande région de culture du maïs du Midwest', 'La région des mines d\'or', 'La côte pacifique', 'La région des Grands Lacs industriels', '> Le maïs y est associé au soja et à l\'élevage.'],
  ['Qu\'est-ce que l\'agrobusiness ?', 'L\'ensemble des activités liées à l\'agriculture, de la production à la distribution, dominé par de grandes firmes', 'La petite agriculture familiale de subsistance', 'La cueillette en forêt', 'L\'élevage nomade', '> Il fait des États-Unis un grand exportateur agricole.'],
  ['Quelle organisation militaire est dirigée de fait par les États-Unis depuis 1949 ?', "L'OTAN", 'Le pacte de Varsovie', "L'OPEP", "L'ASEAN", '> Organisation du traité de l\'Atlantique Nord.'],
  ['Quelle frontière des États-Unis est une interface marquée par de forts contrastes de richesse ?', 'La frontière avec le Mexique', 'La frontière avec le Canada', 'La frontière avec la Russie', 'La frontière avec Cuba', '> Les maquiladoras, usines d\'assemblage, s\'y sont installées côté mexicain.'],
  ['Quelle ville américaine est le siège de l\'ONU ?', 'New York', 'Washington', 'Chicago', 'San Francisco', '> Le siège de l\'ONU est à Manhattan.'],
  ['Quel est le premier atout de la puissance économique américaine ?', 'Un immense marché intérieur riche et une innovation puissante', 'Une population très pauvre', 'L\'absence de ressources', 'Un territoire minuscule', '> Recherche, universités et capitaux soutiennent l\'innovation.'],
  ['Quelle est une faiblesse des États-Unis ?', 'De fortes inégalités sociales et un endettement important', 'L\'absence d\'industrie', 'L\'absence de ports', 'Un climat polaire partout', '> Une partie de la population vit sous le seuil de pauvreté.'],
]);

const CHINE = authored([
  ['Quelle est la capitale de la Chine ?', 'Pékin (Beijing)', 'Shanghai', 'Hong Kong', 'Canton', '> Shanghai est la plus grande ville et la capitale économique.'],
  ['Quelle est la monnaie de la Chine ?', 'Le yuan (renminbi)', 'Le yen', 'Le won', 'La roupie', '> Le yen est la monnaie du Japon.'],
  ['Quel dirigeant a lancé les réformes économiques chinoises à partir de 1978 ?', 'Deng Xiaoping', 'Mao Zedong', 'Xi Jinping', 'Sun Yat-sen', '> Il a ouvert la Chine aux capitaux étrangers tout en gardant le parti unique.'],
  ['Qu\'est-ce qu\'une zone économique spéciale (ZES) en Chine ?', 'Un espace ouvert aux investisseurs étrangers avec des avantages fiscaux', 'Une réserve naturelle', 'Une zone militaire interdite', 'Une région agricole collectivisée', '> Les premières ont été créées en 1980, comme Shenzhen.'],
  ['Pourquoi surnomme-t-on la Chine « l\'atelier du monde » ?', 'Elle fabrique une grande partie des produits manufacturés vendus dans le monde', 'Elle n\'a aucune usine', 'Elle importe tous ses produits', 'Elle vit uniquement de l\'agriculture', '> Sa main-d\'œuvre nombreuse a attiré les FMN.'],
  ['Sur quel fleuve se trouve le barrage des Trois-Gorges ?', 'Le Yangzi (Yangtsé)', 'Le fleuve Jaune (Huang He)', 'Le Mékong', 'Le Gange', '> Il a été mis en service progressivement à partir de 2003.'],
  ['En quelle année Hong Kong a-t-il été rétrocédé à la Chine par le Royaume-Uni ?', '1997', '1949', '1978', '2001', '> Macao, ancienne colonie portugaise, a suivi en 1999.'],
  ['En quelle année la Chine est-elle entrée à l\'OMC ?', '2001', '1995', '1978', '2010', '> Son commerce extérieur a ensuite explosé.'],
  ['Que désignent les « nouvelles routes de la soie » ?', 'Un programme chinois de routes, ports et voies ferrées vers l\'Asie, l\'Afrique et l\'Europe', 'Une route touristique du Moyen Âge', 'Un traité européen', 'Un accord sur le climat', '> Lancé en 2013, il étend l\'influence chinoise.'],
  ['Quelle partie de la Chine est la plus riche et la plus peuplée ?', 'Les régions littorales de l\'Est', 'Le Tibet', 'Le désert de Gobi', 'Les montagnes de l\'Ouest', '> L\'intérieur et l\'Ouest restent en retard : c\'est un fort déséquilibre.'],
  ['Quel rang la Chine occupe-t-elle parmi les économies du monde, par le PIB ?', 'La deuxième', 'La première', 'La dixième', 'La vingtième', '> Elle a dépassé le Japon en 2010 ; seuls les États-Unis la devancent.'],
  ['Quel est un grave problème lié à la croissance chinoise ?', 'La pollution de l\'air et de l\'eau', 'Le manque de main-d\'œuvre dans les années 1980', 'L\'absence de charbon', 'La disparition des villes', '> Le charbon fournit encore une large part de l\'énergie.'],
  ['Quelle politique démographique la Chine a-t-elle appliquée de 1979 à 2015 ?', "La politique de l'enfant unique", 'La politique nataliste', 'L\'interdiction du mariage', 'L\'émigration obligatoire', '> Elle a freiné la natalité mais accéléré le vieillissement.'],
  ['Pourquoi la Chine s\'intéresse-t-elle beaucoup à l\'Afrique ?', 'Pour ses matières premières et ses marchés', 'Pour son climat froid', 'Pour sa neige', 'Pour ses bases spatiales', '> Elle y finance routes, barrages, ports et stades.'],
  ['Quel est le régime politique de la Chine ?', 'Un régime à parti unique, le Parti communiste', 'Une monarchie absolue', 'Une démocratie multipartite', 'Une fédération d\'États indépendants', '> On parle d\'« économie socialiste de marché ».'],
]);

const JAPON = authored([
  ['Quelle est la capitale du Japon ?', 'Tokyo', 'Osaka', 'Kyoto', 'Pékin', '> Tokyo est aussi la plus grande ville du pays.'],
  ['Quelle est la monnaie du Japon ?', 'Le yen', 'Le yuan', 'Le won', 'Le dollar', '> Le yuan est chinois et le won sud-coréen.'],
  ['Quelles sont les quatre grandes îles du Japon ?', 'Honshu, Hokkaido, Kyushu et Shikoku', 'Java, Sumatra, Bornéo et Célèbes', 'Luçon, Mindanao, Cebu et Bohol', 'Sicile, Sardaigne, Corse et Crète', '> Honshu est la plus grande et la plus peuplée.'],
  ['Quel est le principal handicap naturel du Japon ?', 'Un relief montagneux et de nombreux risques (séismes, volcans, tsunamis)', 'Un immense désert', 'Un climat équatorial', 'L\'absence de côtes', '> Les plaines littorales, étroites, concentrent hommes et activités.'],
  ['Quelle catastrophe a frappé le Japon le 11 mars 2011 ?', 'Un séisme et un tsunami, suivis de l\'accident nucléaire de Fukushima', 'Une éruption du Vésuve', 'Un ouragan tropical sur Tokyo', 'Une sécheresse de dix ans', '> La vague a ravagé la côte nord-est de Honshu.'],
  ['Comment le Japon a-t-il gagné de la place sur la mer pour ses ports et usines ?', 'Par des terre-pleins (polders industriels)', 'Par des oasis', 'Par la déforestation', 'Par des terrasses de riz', '> Les grandes baies de Tokyo et d\'Osaka en sont bordées.'],
  ['Que sont les keiretsu ?', 'De grands groupes d\'entreprises japonaises liés entre eux', 'Des temples bouddhistes', 'Des îles volcaniques', 'Des quartiers pauvres', '> Ils associent industrie, commerce et banque (Mitsubishi, Mitsui…).'],
  ['Pourquoi le Japon importe-t-il beaucoup de matières premières et d\'énergie ?', 'Son sous-sol en est très pauvre', 'Il refuse d\'en produire par tradition', 'Il en a trop', 'Elles sont interdites chez lui', '> Il transforme ces importations en produits à forte valeur ajoutée.'],
  ['Quel problème démographique majeur touche le Japon ?', 'Le vieillissement et la baisse de la population', 'Une natalité très forte', 'Une population très jeune', 'Une immigration massive', '> Le Japon a l\'une des plus fortes espérances de vie du monde.'],
  ['Lesquelles de ces entreprises sont japonaises ?', 'Toyota et Sony', 'Samsung et Hyundai', 'Apple et Ford', 'Huawei et Lenovo', '> Samsung et Hyundai sont coréennes, Huawei et Lenovo chinoises.'],
  ['Quelle ère de modernisation le Japon a-t-il ouverte en 1868 ?', "L'ère Meiji", "L'ère Edo", 'La guerre froide', 'La révolution culturelle', '> Le Japon s\'est alors industrialisé sur le modèle occidental.'],
  ['Dans quel océan se trouve l\'archipel japonais ?', "L'océan Pacifique", "L'océan Indien", "L'océan Atlantique", "L'océan Arctique", '> Il est situé sur la « ceinture de feu » du Pacifique.'],
]);

const UE = authored([
  ['Combien d\'États membres compte l\'Union européenne depuis la sortie du Royaume-Uni ?', '27', '28', '15', '12', '> Le Royaume-Uni est sorti de l\'UE le 31 janvier 2020.'],
  ['Quel traité a créé la Communauté économique européenne (CEE) en 1957 ?', 'Le traité de Rome', 'Le traité de Maastricht', 'Le traité de Versailles', 'Le traité de Lisbonne', '> Six pays l\'ont signé : France, RFA, Italie, Belgique, Pays-Bas et Luxembourg.'],
  ['Quel traité a créé l\'Union européenne en 1992 ?', 'Le traité de Maastricht', 'Le traité de Rome', 'Le traité de Westphalie', 'Le traité de Paris de 1763', '> Il a aussi prévu la monnaie unique.'],
  ['Dans quelle ville siège la Commission européenne ?', 'Bruxelles', 'Strasbourg', 'Francfort', 'Luxembourg', '> Le Parlement européen tient ses sessions à Strasbourg.'],
  ['Dans quelle ville se trouve la Banque centrale européenne ?', 'Francfort', 'Bruxelles', 'Paris', 'Rome', '> Elle gère l\'euro.'],
  ['En quelle année les pièces et billets en euros ont-ils été mis en circulation ?', '2002', '1957', '1992', '2020', '> L\'euro existait depuis 1999 pour les opérations bancaires.'],
  ['Qu\'est-ce que l\'espace Schengen ?', 'Un espace de libre circulation des personnes sans contrôle aux frontières intérieures', 'Une zone de pêche', 'Un parc naturel', 'Un marché de l\'énergie', '> Il porte le nom d\'un village du Luxembourg où l\'accord a été signé en 1985.'],
  ['Qu\'est-ce que la PAC ?', 'La politique agricole commune de l\'Europe', 'Le plan d\'aide au Cameroun', 'Le pacte atlantique commun', 'La police aux frontières', '> Lancée en 1962, elle a fait de l\'Europe une grande puissance agricole.'],
  ['Comment appelle-t-on l\'axe urbain et industriel qui va de Londres à Milan ?', 'La dorsale européenne', 'La Sun Belt', 'La Manufacturing Belt', 'Le Tokaido', '> Elle passe par la vallée du Rhin et concentre hommes et richesses.'],
  ['Quelle région industrielle allemande s\'est développée sur le charbon ?', 'La Ruhr', 'La Bavière alpine', 'La Provence', 'La Toscane', '> Elle s\'est reconvertie vers les services et les nouvelles industries.'],
  ['Quel pays est la première puissance économique de l\'UE ?', "L'Allemagne", 'La Grèce', 'Le Portugal', 'Malte', '> L\'industrie automobile et les machines font sa force à l\'exportation.'],
  ['Comment s\'appelle le programme d\'échanges d\'étudiants de l\'UE ?', 'Erasmus', 'Schengen', 'Airbus', 'Galileo', '> Il permet d\'étudier dans un autre pays européen.'],
  ['Quel avion est le fruit d\'une coopération industrielle européenne ?', "L'Airbus", 'Le Boeing', 'Le Concorde russe', "L'Embraer", '> Airbus assemble ses avions notamment à Toulouse et à Hambourg.'],
  ['Quel est un déséquilibre de l\'UE ?', 'Des écarts de richesse entre l\'Ouest et l\'Est du continent', 'L\'absence de villes', 'Un climat polaire partout', 'L\'absence de littoral', '> Les fonds européens aident les régions en retard.'],
]);

const RUSSIE = authored([
  ['Quel est le plus vaste pays du monde ?', 'La Russie', 'Le Canada', 'La Chine', 'Les États-Unis', '> Elle couvre plus de 17 millions de km².'],
  ['Quelle est la capitale de la Russie ?', 'Moscou', 'Saint-Pétersbourg', 'Vladivostok', 'Kiev', '> Saint-Pétersbourg a été capitale de l\'Empire russe.'],
  ['Quelle est la monnaie de la Russie ?', 'Le rouble', 'Le dollar', "L'euro", 'Le yuan', '> Le rouble est la monnaie russe depuis des siècles.'],
  ['Quelle voie ferrée relie Moscou à Vladivostok ?', 'Le Transsibérien', 'Le Transcamerounais', 'Le Transsaharien', "L'Orient-Express", '> Elle mesure plus de 9 000 km.'],
  ['Quelles sont les principales ressources exportées par la Russie ?', 'Le pétrole et le gaz naturel', 'Le cacao et le café', 'Les bananes et le thé', 'Les voitures et les ordinateurs', '> Ces hydrocarbures viennent surtout de Sibérie occidentale.'],
  ['Quel est le plus long fleuve d\'Europe, qui coule en Russie ?', 'La Volga', 'Le Danube', 'Le Rhin', "L'Ob", '> Elle se jette dans la mer Caspienne.'],
  ['En quelle année l\'URSS a-t-elle disparu, laissant place à la Russie et à d\'autres États ?', '1991', '1945', '1917', '2000', '> Elle a été dissoute en décembre 1991.'],
  ['Quelle végétation couvre une grande partie de la Sibérie ?', 'La taïga, forêt de conifères', 'La forêt équatoriale', 'La savane', 'La mangrove', '> Plus au nord s\'étend la toundra.'],
  ['Quel est un handicap du territoire russe ?', 'Un climat très froid sur une grande partie du pays', 'L\'absence de ressources', 'Un territoire minuscule', 'L\'absence de fleuves', '> Le sol gelé en permanence (pergélisol) gêne les constructions.'],
  ['Où vit la majorité de la population russe ?', 'Dans la partie européenne, à l\'ouest de l\'Oural', 'En Sibérie orientale', 'Sur les îles arctiques', 'Sur les bords du Pacifique', '> La Sibérie, immense, est peu peuplée.'],
  ['Combien de fuseaux horaires le territoire russe couvre-t-il ?', '11', '3', '24', '1', '> Il s\'étend sur plus de 9 000 km d\'ouest en est.'],
  ['Quelle entreprise russe domine la production de gaz ?', 'Gazprom', 'Toyota', 'Total', 'Petrobras', '> Petrobras est brésilienne, Total française.'],
]);

const EMERGENTS = authored([
  ['Que désigne le sigle BRICS à l\'origine ?', 'Le Brésil, la Russie, l\'Inde, la Chine et l\'Afrique du Sud', 'La Belgique, la Roumanie, l\'Irlande, le Canada et la Suède', 'Le Bénin, le Rwanda, l\'Italie, le Cameroun et le Soudan', 'Les banques régionales internationales de crédit', '> L\'Afrique du Sud a rejoint le groupe en 2011 ; il s\'est élargi depuis.'],
  ['Qu\'est-ce qu\'un pays émergent ?', 'Un pays en forte croissance qui s\'intègre à l\'économie mondiale', 'Un pays qui vient d\'apparaître sur la carte', 'Un pays très pauvre sans croissance', 'Un pays qui a quitté l\'ONU', '> Brésil, Inde, Chine, Mexique, Turquie en sont des exemples.'],
  ['Quelle est la capitale du Brésil ?', 'Brasília', 'Rio de Janeiro', 'São Paulo', 'Buenos Aires', '> Brasília a remplacé Rio de Janeiro comme capitale en 1960.'],
  ['Quelle est la plus grande ville et le cœur économique du Brésil ?', 'São Paulo', 'Brasília', 'Manaus', 'Lima', '> Elle concentre industries, banques et sièges sociaux.'],
  ['Quels produits agricoles le Brésil exporte-t-il massivement ?', 'Le soja, le café et le sucre', 'Le riz et le thé', 'Le mil et le sorgho', 'Le blé et l\'orge', '> L\'extension des cultures menace l\'Amazonie.'],
  ['Quelle est la capitale de l\'Inde ?', 'New Delhi', 'Bombay', 'Calcutta', 'Bangalore', '> Bombay (Mumbai) est la capitale économique.'],
  ['Quelle ville indienne est surnommée la « Silicon Valley indienne » ?', 'Bangalore', 'New Delhi', 'Calcutta', 'Karachi', '> Elle concentre les services informatiques.'],
  ['Quel pays est devenu le plus peuplé du monde en 2023 ?', "L'Inde", 'La Chine', 'Les États-Unis', "L'Indonésie", '> Elle a dépassé la Chine, avec plus de 1,4 milliard d\'habitants.'],
  ['Comment appelle-t-on l\'industrie du cinéma indien de Bombay ?', 'Bollywood', 'Hollywood', 'Nollywood', 'Broadway', '> Nollywood désigne le cinéma nigérian.'],
  ['Qu\'a été la « révolution verte » en Inde ?', 'L\'augmentation des rendements agricoles grâce aux semences sélectionnées, aux engrais et à l\'irrigation', 'Une révolution politique', 'Le reboisement de tout le pays', 'L\'abandon de l\'agriculture', '> Elle a permis à l\'Inde d\'atteindre l\'autosuffisance en céréales.'],
  ['Quels pays ont été surnommés les « dragons » asiatiques ?', 'La Corée du Sud, Taïwan, Hong Kong et Singapour', 'Le Japon, la Chine, l\'Inde et la Russie', 'Le Brésil, l\'Argentine, le Chili et le Pérou', 'Le Nigeria, le Ghana, le Kenya et l\'Égypte', '> Ils se sont industrialisés rapidement à partir des années 1960.'],
  ['Quelle est une faiblesse commune à de nombreux pays émergents ?', 'De fortes inégalités sociales et régionales', 'L\'absence de croissance', 'L\'absence de villes', 'Une population très âgée partout', '> Favelas au Brésil, bidonvilles en Inde côtoient des quartiers très riches.'],
  ['Comment appelle-t-on les quartiers pauvres et spontanés des villes brésiliennes ?', 'Les favelas', 'Les townships', 'Les banlieues pavillonnaires', 'Les keiretsu', '> Les townships sont les quartiers créés pour les Noirs sous l\'apartheid en Afrique du Sud.'],
  ['Quel pays émergent d\'Amérique latine est voisin des États-Unis ?', 'Le Mexique', 'Le Brésil', "L'Argentine", 'Le Chili', '> Il est membre de l\'ACEUM avec les États-Unis et le Canada.'],
  ['Quelle grande entreprise brésilienne construit des avions ?', 'Embraer', 'Airbus', 'Boeing', 'Toyota', '> Elle est l\'un des premiers constructeurs mondiaux d\'avions régionaux.'],
  ['Quel est l\'unique pays africain parmi les cinq BRICS d\'origine ?', "L'Afrique du Sud", 'Le Nigeria', "L'Égypte", 'Le Cameroun', '> Elle a rejoint le Brésil, la Russie, l\'Inde et la Chine en 2011.'],
  ['Quelle est la monnaie de l\'Inde ?', 'La roupie', 'Le yuan', 'Le real', 'Le rand', '> Le real est la monnaie du Brésil, le rand celle de l\'Afrique du Sud.'],
  ['Quelle est la monnaie de l\'Afrique du Sud ?', 'Le rand', 'Le real', 'Le naira', 'Le franc CFA', '> Le real est brésilien et le naira nigérian.'],
]);

const AFRIQUE_MONDE = authored([
  ['Quelle part du commerce mondial l\'Afrique représente-t-elle environ ?', 'Environ 3 %', 'Environ 30 %', 'Environ 50 %', 'Environ 75 %', '> Elle pèse bien plus par sa population que par ses échanges.'],
  ['Que l\'Afrique exporte-t-elle surtout ?', 'Des matières premières agricoles, minières et énergétiques', 'Des avions et des ordinateurs', 'Des services financiers', 'Des voitures de luxe', '> Ses exportations sont peu transformées.'],
  ['Quel pays est devenu l\'un des premiers partenaires commerciaux de l\'Afrique au XXI<sup>e</sup> siècle ?', 'La Chine', 'Le Canada', 'La Norvège', 'L\'Islande', '> Elle achète des matières premières et vend des produits manufacturés.'],
  ['Que désigne l\'aide publique au développement (APD) ?', 'Les dons et prêts avantageux accordés par des États riches aux pays en développement', 'Les salaires des fonctionnaires', 'Les impôts locaux', 'Les dépenses militaires', '> Elle finance écoles, santé et infrastructures.'],
  ['Qu\'est-ce que la diaspora africaine ?', 'L\'ensemble des Africains installés hors de leur pays d\'origine', 'Une organisation de commerce', 'Une ethnie du Sahel', 'Une monnaie', '> Ses transferts d\'argent soutiennent de nombreuses familles.'],
  ['Quel est un atout de l\'Afrique dans le monde actuel ?', 'Une population jeune et de grandes ressources naturelles', 'Une population très âgée', 'L\'absence de ressources', 'Un territoire minuscule', '> Le continent pourrait compter 2,5 milliards d\'habitants vers 2050.'],
  ['Quel est un frein au développement de l\'Afrique ?', 'L\'insuffisance des infrastructures et la dette', 'L\'excès d\'autoroutes', 'Le manque de terres', 'Le froid', '> Routes, électricité et ports restent insuffisants dans bien des pays.'],
  ['Qu\'est-ce que l\'accaparement des terres ?', 'L\'achat ou la location de vastes terres agricoles par des investisseurs étrangers', 'La construction de routes', 'La création d\'écoles', 'Le reboisement', '> Il peut priver les paysans locaux de leurs terres.'],
  ['Que signifie le terme « pays enclavé » pour le développement ?', 'Un pays sans accès à la mer, qui paie plus cher ses échanges', 'Un pays sans capitale', 'Un pays très peuplé', 'Un pays insulaire', '> Le Tchad et la Centrafrique passent par le port de Douala.'],
  ['Pourquoi dit-on que l\'Afrique reste marginalisée dans la mondialisation ?', 'Elle pèse peu dans la production et les échanges mondiaux', 'Elle n\'a aucun échange', 'Elle est la première puissance commerciale', 'Elle ne possède aucune ville', '> Elle attire aussi peu d\'investissements, sauf dans les mines et le pétrole.'],
  ['Quel pays africain est membre du G20 à titre individuel ?', "L'Afrique du Sud", 'Le Cameroun', 'Le Tchad', 'Le Gabon', '> L\'Union africaine y siège aussi depuis 2023.'],
  ['Quels pays figurent parmi les principaux pôles économiques de l\'Afrique ?', "L'Afrique du Sud, le Nigeria et l'Égypte", 'Le Tchad, le Niger et la Centrafrique', 'Le Lesotho, le Malawi et le Burundi', 'Les Comores, le Cap-Vert et Maurice', '> Avec l\'Algérie, ils ont les PIB les plus élevés du continent.'],
]);

const DURABLE = authored([
  ['Quelle est la définition du développement durable ?', 'Un développement qui répond aux besoins du présent sans compromettre ceux des générations futures', 'Un développement le plus rapide possible', 'Un développement réservé aux pays riches', 'Un développement sans industrie', '> Définition du rapport Brundtland (1987).'],
  ['Quels sont les trois piliers du développement durable ?', 'Économique, social et environnemental', 'Militaire, religieux et sportif', 'Agricole, minier et forestier', 'National, régional et local', '> Il faut concilier croissance, équité sociale et protection de la nature.'],
  ['En quelle année s\'est tenu le Sommet de la Terre de Rio de Janeiro ?', '1992', '1972', '2002', '2015', '> Il a popularisé le développement durable et lancé l\'Agenda 21.'],
  ['Quel accord international de 1997 visait à réduire les émissions de gaz à effet de serre des pays industrialisés ?', 'Le protocole de Kyoto', "L'accord de Paris", 'Le traité de Rome', 'La convention de Genève', '> Il est entré en vigueur en 2005.'],
  ['Quel accord a été adopté lors de la COP21, en 2015 ?', "L'accord de Paris sur le climat", 'Le protocole de Kyoto', 'Le traité de Maastricht', "L'accord de Bretton Woods", '> Il vise à limiter le réchauffement nettement en dessous de 2 °C.'],
  ['Combien d\'objectifs de développement durable (ODD) l\'ONU a-t-elle adoptés en 2015 ?', '17', '8', '3', '50', '> Ils doivent être atteints à l\'horizon 2030.'],
  ['Quel gaz est le principal gaz à effet de serre émis par les activités humaines ?', 'Le dioxyde de carbone (CO<sub>2</sub>)', "L'oxygène", "L'azote", "L'hélium", '> Il provient surtout de la combustion du charbon, du pétrole et du gaz.'],
  ['Laquelle de ces sources d\'énergie est renouvelable ?', "L'énergie solaire", 'Le pétrole', 'Le charbon', 'Le gaz naturel', '> Le soleil, le vent, l\'eau et la biomasse se renouvellent.'],
  ['Quel organisme scientifique évalue le changement climatique pour l\'ONU ?', 'Le GIEC', "L'OPEP", "L'OMC", 'La BEAC', '> Groupe d\'experts intergouvernemental sur l\'évolution du climat, créé en 1988.'],
  ['Qu\'est-ce que l\'empreinte écologique ?', 'La surface nécessaire pour produire ce qu\'une population consomme et absorber ses déchets', 'La trace des pas dans la boue', 'Le nombre d\'arbres d\'un pays', 'La superficie d\'un parc national', '> Celle des pays riches dépasse largement les capacités de la planète.'],
  ['Quelle est une conséquence du réchauffement climatique ?', 'La montée du niveau des mers', 'La disparition des déserts', 'L\'arrêt des saisons', 'La baisse du niveau des océans', '> La fonte des glaces et la dilatation de l\'eau élèvent le niveau marin.'],
  ['Quel indicateur du PNUD combine santé, éducation et niveau de vie ?', "L'IDH", 'Le PIB', 'Le taux de natalité', 'La densité', '> L\'indice de développement humain va de 0 à 1.'],
  ['Qu\'est-ce que la biodiversité ?', 'La diversité des espèces vivantes et des milieux', 'Le nombre d\'habitants', 'La quantité de pluie', 'La variété des monnaies', '> Les forêts tropicales en abritent une grande part.'],
  ['Quelle pratique permet de réduire la quantité de déchets ?', 'Le recyclage', 'Le brûlage à l\'air libre', 'Le dépôt en rivière', 'L\'enfouissement sauvage', '> Réduire, réutiliser, recycler.'],
  ['Comment appelle-t-on les conférences annuelles de l\'ONU sur le climat ?', 'Les COP (conférences des parties)', 'Les G7', 'Les JO', 'Les sommets de l\'OPEP', '> La COP21 s\'est tenue à Paris en 2015.'],
  ['Qu\'est-ce qu\'une aire protégée ?', 'Un espace où la nature est préservée par la loi', 'Une zone industrielle', 'Un quartier d\'affaires', 'Un port franc', '> Parcs nationaux et réserves en sont des exemples.'],
  ['Quel est l\'intérêt de la forêt du bassin du Congo pour la planète ?', 'Elle stocke beaucoup de carbone et abrite une grande biodiversité', 'Elle produit du pétrole', 'Elle refroidit les pôles', 'Elle n\'a aucun intérêt', '> C\'est le deuxième massif forestier tropical du monde après l\'Amazonie.'],
  ['Que signifie « économie verte » ?', 'Une économie qui réduit les pollutions et ménage les ressources', 'Une économie fondée sur la couleur verte', 'L\'agriculture uniquement', 'Une économie sans commerce', '> Énergies renouvelables et transports propres en font partie.'],
]);


// Currencies and capitals of the powers: [country, currency, capital or null].
const MONEY = [
  ['Les États-Unis', 'le dollar', 'Washington'], ['La Chine', 'le yuan', 'Pékin'], ['Le Japon', 'le yen', 'Tokyo'], ['La Russie', 'le rouble', 'Moscou'],
  ['Le Brésil', 'le real', 'Brasília'], ["L'Inde", 'la roupie', 'New Delhi'], ["L'Afrique du Sud", 'le rand', null], ['Le Royaume-Uni', 'la livre sterling', 'Londres'],
  ['Le Nigeria', 'le naira', 'Abuja'], ['La Corée du Sud', 'le won', 'Séoul'],
];
function moneyQuestions(rnd) {
  const countries = MONEY.map((m) => m[0]);
  const qs = [];
  for (const [c, m, capital] of MONEY) {
    qs.push({ question: `Quel pays a pour monnaie ${m} ?`, answers: [c, ...distractors(c, countries, 3, rnd)], explanation: `${m[0].toUpperCase()}${m.slice(1)} est la monnaie ${c.replace(/^Les /, 'des ').replace(/^Le /, 'du ').replace(/^La /, 'de la ').replace(/^L'/, "de l'")}.` });
    if (capital) qs.push({ question: `${capital} est la capitale de quel pays ?`, answers: [c, ...distractors(c, countries, 3, rnd)], explanation: `${capital} est la capitale ${c.replace(/^Les /, 'des ').replace(/^Le /, 'du ').replace(/^La /, 'de la ').replace(/^L'/, "de l'")}.` });
  }
  return qs;
}

const NORD_SUD = authored([
  ['Quel continent regroupe le plus de pays les moins avancés (PMA) ?', "L'Afrique", "L'Europe", "L'Amérique du Nord", "L'Océanie", '> La majorité des PMA se trouvent en Afrique subsaharienne.'],
  ['Que désigne le sigle PMA ?', 'Les pays les moins avancés', 'Les pays membres associés', 'Les puissances maritimes africaines', 'Les pays à monnaie autonome', '> L\'ONU les définit par un revenu faible, un capital humain faible et une économie vulnérable.'],
  ['Que signifie le sigle PNUD ?', 'Programme des Nations unies pour le développement', 'Plan national d\'urbanisme durable', 'Pacte des nations unies pour la défense', 'Parlement des nations unies démocratiques', '> Il publie chaque année le classement des pays selon l\'IDH.'],
  ['Pourquoi le PIB par habitant ne suffit-il pas à mesurer le développement ?', 'Il ne dit rien de la répartition des richesses, de la santé ou de l\'éducation', 'Il mesure seulement la population', 'Il est toujours égal à zéro', 'Il ne concerne que l\'agriculture', '> D\'où la création de l\'IDH en 1990.'],
  ['Qu\'est-ce que la dette extérieure d\'un pays ?', 'L\'ensemble des sommes qu\'il doit à des prêteurs étrangers', 'L\'argent que les étrangers lui doivent', 'Ses réserves d\'or', 'Ses recettes touristiques', '> Son remboursement peut peser sur les dépenses d\'éducation et de santé.'],
  ['Quelle initiative a permis d\'alléger la dette de pays pauvres très endettés, dont le Cameroun en 2006 ?', "L'initiative PPTE", 'Le plan Marshall', 'Le protocole de Kyoto', 'La ZLECAf', '> Le Cameroun a atteint le point d\'achèvement de l\'initiative PPTE en 2006.'],
  ['Qu\'est-ce que la fracture numérique ?', 'L\'inégal accès aux technologies de l\'information entre pays ou groupes', 'Une panne d\'ordinateur', 'Une cassure de câble sous-marin', 'Un virus informatique', '> Elle sépare les pays riches et pauvres, mais aussi villes et campagnes.'],
  ['Qu\'est-ce que le commerce équitable ?', 'Un commerce qui garantit un prix juste aux petits producteurs du Sud', 'Un commerce sans monnaie', 'La vente d\'armes', 'Un commerce réservé aux FMN', '> Le cacao et le café en sont des produits phares.'],
  ['Qu\'appelle-t-on la « fuite des cerveaux » ?', 'L\'émigration de personnes diplômées vers les pays riches', 'La baisse de la scolarisation', 'L\'oubli des langues', 'Le vieillissement', '> Médecins et ingénieurs formés au Sud partent travailler au Nord.'],
  ['Quel indicateur mesure la part des personnes qui savent lire et écrire ?', "Le taux d'alphabétisation", 'Le taux de natalité', 'Le PIB', 'La densité', '> C\'est une composante de l\'éducation dans l\'IDH.'],
  ['Quelle est une cause majeure de l\'insécurité alimentaire dans certains pays ?', 'Les conflits armés et les sécheresses', 'L\'excès de production', 'La baisse de la population', 'Le froid polaire', '> Le Sahel et la Corne de l\'Afrique en souffrent régulièrement.'],
  ['Qu\'est-ce qu\'un pays à revenu intermédiaire ?', 'Un pays dont le revenu par habitant se situe entre celui des pays pauvres et celui des pays riches', 'Un pays sans revenu', 'Un pays du G7', 'Un pays sans population', '> La Banque mondiale classe le Cameroun parmi les pays à revenu intermédiaire de la tranche inférieure.'],
]);

const MERS = authored([
  ['Comment appelle-t-on l\'espace maritime, jusqu\'à 200 milles marins des côtes, où un État exploite seul les ressources ?', 'La zone économique exclusive (ZEE)', 'Les eaux internationales', 'La mer territoriale de 12 milles', 'La haute mer', '> La mer territoriale, elle, s\'étend jusqu\'à 12 milles marins.'],
  ['Quelle route maritime relie l\'Europe à l\'Asie par la Méditerranée et la mer Rouge ?', 'La route du canal de Suez', 'La route du canal de Panama', 'La route du cap Horn', 'La route du détroit de Béring', '> Elle évite le contournement de l\'Afrique par le cap de Bonne-Espérance.'],
  ['Qu\'est-ce qu\'un hub ?', 'Un nœud de transport où se concentrent et se redistribuent les flux', 'Une petite gare de campagne', 'Un parc naturel', 'Une frontière fermée', '> Les grands aéroports et ports de transbordement sont des hubs.'],
  ['Qu\'est-ce que la piraterie maritime ?', 'L\'attaque de navires en mer pour les piller ou prendre des otages', 'La pêche artisanale', 'Le transport de touristes', 'La construction navale', '> Le golfe de Guinée et le golfe d\'Aden ont été des zones à risque.'],
  ['Qu\'est-ce qu\'un pavillon de complaisance ?', 'L\'immatriculation d\'un navire dans un pays peu exigeant pour réduire les coûts', 'Le drapeau d\'un port', 'Un bateau de plaisance', 'Une zone de pêche', '> Le Panama et le Liberia immatriculent de très nombreux navires.'],
  ['Quels espaces concentrent l\'essentiel des échanges maritimes mondiaux ?', 'Les façades maritimes d\'Asie orientale, d\'Europe du Nord-Ouest et d\'Amérique du Nord', 'Les côtes de l\'Antarctique', 'Les lacs d\'Afrique', 'Les côtes du Groenland', '> Ce sont les façades de la Triade.'],
  ['Qu\'est-ce qu\'une façade maritime ?', 'Un littoral qui regroupe plusieurs grands ports reliés à un même arrière-pays', 'Un mur face à la mer', 'Une île isolée', 'Un désert côtier', '> Exemple : la Northern Range, de Hambourg au Havre.'],
  ['Comment appelle-t-on l\'arrière-pays desservi par un port ?', "L'hinterland", 'Le CBD', 'La ZEE', 'Le delta', '> L\'hinterland du port de Douala s\'étend jusqu\'au Tchad et à la Centrafrique.'],
  ['Quel moyen de transport relie les continents par des câbles posés au fond des mers ?', 'Les câbles sous-marins de télécommunication', 'Les pipelines de gaz uniquement', 'Les lignes de chemin de fer', 'Les routes maritimes', '> Ils transportent l\'essentiel des données d\'Internet.'],
  ['Quel est le rôle du transport aérien dans la mondialisation ?', 'Transporter rapidement les personnes et les marchandises de grande valeur', 'Transporter l\'essentiel du pétrole', 'Transporter les minerais en vrac', 'Remplacer Internet', '> Les marchandises lourdes voyagent plutôt par mer.'],
]);

export function topics() {
  const rnd = mulberry32(7007);
  const places = placeQuestions(rnd);
  return [
    { class: 'f7', classes: T, file: 'mondialisation-acteurs-et-flux', id: 7001, topic: 'Mondialisation: Acteurs, flux et espaces', questions: MONDIALISATION },
    { class: 'f7', classes: T, file: 'organisations-internationales', id: 7002, topic: 'Mondialisation: Les organisations internationales', questions: orgQuestions(rnd) },
    { class: 'f7', classes: T, file: 'les-etats-unis', id: 7003, topic: 'Grandes puissances: Les États-Unis', questions: USA },
    { class: 'f7', classes: T, file: 'la-chine', id: 7004, topic: 'Grandes puissances: La Chine', questions: CHINE },
    { class: 'f7', classes: T, file: 'le-japon', id: 7005, topic: 'Grandes puissances: Le Japon', questions: JAPON },
    { class: 'f7', classes: T, file: 'l-union-europeenne', id: 7006, topic: "Grandes puissances: L'Union européenne", questions: [...UE, ...euQuestions(rnd)] },
    { class: 'f7', classes: T, file: 'la-russie', id: 7007, topic: 'Grandes puissances: La Russie', questions: RUSSIE },
    { class: 'f7', classes: T, file: 'pays-emergents', id: 7008, topic: 'Pays émergents: Les BRICS et les autres émergents', questions: EMERGENTS },
    { class: 'f7', classes: T, file: 'villes-et-regions-des-puissances', id: 7009, topic: 'Grandes puissances: Villes et régions', questions: places },
    { class: 'f7', classes: T, file: 'l-afrique-dans-le-monde', id: 7010, topic: "L'Afrique dans le monde: Place et enjeux", questions: AFRIQUE_MONDE },
    { class: 'f7', classes: T, file: 'monnaies-et-capitales', id: 7013, topic: 'Grandes puissances: Monnaies et capitales', questions: moneyQuestions(rnd) },
    { class: 'f7', classes: T, file: 'inegalites-nord-sud', id: 7014, topic: 'Développement: Nord, Sud et inégalités', questions: NORD_SUD },
    { class: 'f7', classes: T, file: 'mers-et-reseaux', id: 7015, topic: 'Mondialisation: Mers, ports et réseaux', questions: MERS },
    { class: 'f7', classes: T, file: 'developpement-durable', id: 7011, topic: 'Développement durable: Enjeux et accords', questions: DURABLE },
  ];
}
