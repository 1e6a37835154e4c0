// Histoire, Terminales A, C et D (f7, f8, f9 share these topics): le monde
// depuis 1945 (guerre froide, décolonisation, ONU, OUA/UA, non-alignement,
// mondialisation), le Cameroun de 1960 à nos jours, l'Afrique contemporaine.
// Fact tables feed _engine.mjs.

import { SUBJECT, buildAll } from './_engine.mjs';

export const subject = SUBJECT;

const GUERRE_FROIDE = {
  file: 'les-etapes-de-la-guerre-froide', topic: 'Relations internationales: Acteurs et crises de la guerre froide',
  dates: [
    [1947, 'l\'annonce du plan Marshall'],
    [1948, 'le début du blocus de Berlin-Ouest par l\'URSS'],
    [1949, 'la proclamation de la République populaire de Chine'],
    [1950, 'le début de la guerre de Corée'],
    [1953, 'la mort de Staline'],
    [1956, 'l\'écrasement de l\'insurrection de Budapest par l\'armée soviétique'],
    [1957, 'le lancement du satellite Spoutnik'],
    [1968, 'l\'écrasement du Printemps de Prague'],
    [1975, 'la prise de Saïgon, qui met fin à la guerre du Vietnam'],
    [1979, 'l\'intervention soviétique en Afghanistan'],
    [1985, 'l\'arrivée de Gorbatchev à la tête de l\'URSS'],
  ],
  people: [
    ['Harry Truman', 'le président américain qui a lancé la politique d\'endiguement du communisme'],
    ['Nikita Khrouchtchev', 'le dirigeant soviétique de la crise de Cuba, partisan de la coexistence pacifique'],
    ['John F. Kennedy', 'le président américain qui a imposé le blocus de Cuba en 1962'],
    ['Mikhaïl Gorbatchev', 'le dernier dirigeant de l\'URSS, auteur de la perestroïka'],
    ['Ronald Reagan', 'le président américain des années 1980 qui a relancé la course aux armements'],
    ['Mao Zedong', 'le dirigeant communiste qui a proclamé la République populaire de Chine'],
    ['Fidel Castro', 'le chef de la révolution cubaine de 1959'],
    ['Hô Chi Minh', 'le dirigeant communiste vietnamien qui a combattu la France puis les États-Unis'],
    ['Winston Churchill', 'l\'homme d\'État britannique qui a dénoncé en 1946 le « rideau de fer »'],
    ['Léonid Brejnev', 'le dirigeant soviétique qui a fait écraser le Printemps de Prague'],
  ],
  terms: [
    ['rideau de fer', 'la frontière qui séparait l\'Europe de l\'Ouest des pays communistes de l\'Est'],
    ['endiguement', 'la politique américaine visant à empêcher l\'extension du communisme'],
    ['coexistence pacifique', 'la politique proposée par Khrouchtchev après 1953 : rivaliser avec les États-Unis sans leur faire la guerre'],
    ['détente', 'la période de dialogue et d\'accords de limitation des armements entre les deux Grands, de 1963 à 1975 environ'],
    ['équilibre de la terreur', 'la paix imposée par la peur d\'une destruction nucléaire mutuelle'],
    ['démocratie populaire', 'le régime communiste des pays d\'Europe de l\'Est contrôlés par l\'URSS'],
    ['perestroïka', 'la politique de restructuration de l\'économie soviétique lancée par Gorbatchev'],
    ['glasnost', 'la politique de transparence et de liberté d\'expression lancée par Gorbatchev'],
    ['Comecon', 'l\'organisation économique qui réunissait l\'URSS et les démocraties populaires'],
    ['maccarthysme', 'la chasse aux communistes menée aux États-Unis au début des années 1950'],
  ],
  facts: [
    ['Comment les deux États allemands créés en 1949 s\'appelaient-ils ?', 'La RFA à l\'ouest et la RDA à l\'est', ['La Prusse et la Bavière', 'L\'Autriche et la Hongrie', 'La Sarre et la Saxe'], 'L\'Allemagne a été réunifiée le 3 octobre 1990.'],
    ['Quelle ligne sépare la Corée du Nord et la Corée du Sud depuis la guerre de Corée ?', 'Le 38e parallèle', ['L\'équateur', 'Le tropique du Cancer', 'La ligne Oder-Neisse'], 'L\'armistice de 1953 a maintenu la division de la Corée.'],
    ['Quelle guerre a vu les États-Unis s\'engager massivement en Asie du Sud-Est dans les années 1960 ?', 'La guerre du Vietnam', ['La guerre de Corée', 'La guerre d\'Algérie', 'La guerre des Six Jours'], 'Les États-Unis se sont retirés en 1973 ; le Sud-Vietnam est tombé en 1975.'],
    ['Quel pays a été le théâtre d\'une guerre civile où l\'URSS et Cuba soutenaient le MPLA contre l\'UNITA, aidée par l\'Afrique du Sud et les États-Unis ?', 'L\'Angola', ['Le Cameroun', 'Le Sénégal', 'Le Ghana'], 'La guerre froide s\'est aussi jouée en Afrique par conflits interposés.'],
    ['Quel premier homme a été envoyé dans l\'espace par l\'URSS en 1961 ?', 'Youri Gagarine', ['Neil Armstrong', 'Spoutnik', 'Laïka'], 'Les Américains ont marché sur la Lune en 1969 avec Neil Armstrong.'],
  ],
};

const DECOLONISATION = {
  file: 'les-etapes-de-la-decolonisation', topic: 'Décolonisation: Acteurs et étapes de la décolonisation',
  dates: [
    [1947, 'l\'indépendance de l\'Inde et du Pakistan'],
    [1949, 'la reconnaissance de l\'indépendance de l\'Indonésie par les Pays-Bas'],
    [1954, 'la défaite française de Diên Biên Phu'],
    [1955, 'la conférence de Bandung'],
    [1956, 'la nationalisation du canal de Suez par Nasser', 'Nasser l\'a annoncée le 26 juillet 1956.'],
    [1957, 'l\'indépendance du Ghana', 'Elle a été proclamée le 6 mars 1957.'],
    [1958, 'l\'indépendance de la Guinée', 'Elle a été proclamée le 2 octobre 1958, après le « non » au référendum.'],
    [1962, 'l\'indépendance de l\'Algérie', 'Elle a suivi les accords d\'Évian de mars 1962.'],
    [1975, 'l\'indépendance de l\'Angola et du Mozambique'],
    [1980, 'l\'indépendance du Zimbabwe'],
    [1990, 'l\'indépendance de la Namibie'],
  ],
  people: [
    ['Mohandas Gandhi', 'le chef de la lutte non violente pour l\'indépendance de l\'Inde'],
    ['Jawaharlal Nehru', 'le premier chef du gouvernement de l\'Inde indépendante'],
    ['Sukarno', 'le premier président de l\'Indonésie, hôte de la conférence de Bandung'],
    ['Gamal Abdel Nasser', 'le président égyptien qui a nationalisé le canal de Suez'],
    ['Kwame Nkrumah', 'le premier dirigeant du Ghana indépendant, champion du panafricanisme'],
    ['Ahmed Sékou Touré', 'le dirigeant guinéen qui a appelé à voter « non » au référendum de 1958'],
    ['Jomo Kenyatta', 'le premier président du Kenya, emprisonné pendant la révolte des Mau-Mau'],
    ['Léopold Sédar Senghor', 'le poète de la négritude devenu premier président du Sénégal'],
    ['Félix Houphouët-Boigny', 'le fondateur du Rassemblement démocratique africain, premier président de la Côte d\'Ivoire'],
    ['Amílcar Cabral', 'le chef de la lutte armée pour l\'indépendance de la Guinée-Bissau et du Cap-Vert, assassiné en 1973'],
    ['Agostinho Neto', 'le chef du MPLA, premier président de l\'Angola'],
    ['Ahmed Ben Bella', 'le premier président de l\'Algérie indépendante'],
  ],
  terms: [
    ['décolonisation', 'le processus par lequel les colonies accèdent à l\'indépendance'],
    ['négritude', 'le mouvement littéraire qui revendique la culture et les valeurs des peuples noirs'],
    ['Mau-Mau', 'le mouvement de révolte armée des années 1950 au Kenya'],
    ['FLN', 'le Front de libération nationale qui a mené la guerre d\'indépendance algérienne'],
    ['Communauté', 'l\'association proposée en 1958 par la France à ses colonies d\'Afrique'],
    ['Union française', 'l\'ensemble formé en 1946 par la France et ses territoires d\'outre-mer'],
    ['non-violence', 'la méthode de lutte sans armes prônée par Gandhi'],
  ],
  facts: [
    ['Quelle puissance coloniale a le plus tardé à décoloniser l\'Afrique, avant la révolution des Œillets de 1974 ?', 'Le Portugal', ['Le Royaume-Uni', 'La France', 'La Belgique'], 'La chute de la dictature portugaise a permis l\'indépendance de l\'Angola, du Mozambique et de la Guinée-Bissau.'],
    ['Quels accords ont mis fin à la guerre d\'Algérie en mars 1962 ?', 'Les accords d\'Évian', ['Les accords de Genève', 'Les accords de Lusaka', 'Les accords de Munich'], 'Les accords de Genève de 1954 ont mis fin à la guerre d\'Indochine.'],
    ['Quelle puissance coloniale a colonisé le Congo devenu indépendant le 30 juin 1960 ?', 'La Belgique', ['La France', 'Le Portugal', 'L\'Allemagne'], 'Le Congo belge a sombré dans la crise dès l\'été 1960.'],
    ['Quels accords de 1954 ont mis fin à la guerre d\'Indochine ?', 'Les accords de Genève', ['Les accords d\'Évian', 'Les accords de Yalta', 'Les accords de Camp David'], 'Le Vietnam a été provisoirement coupé en deux au 17e parallèle.'],
  ],
};

const ORGANISATIONS = {
  file: 'onu-oua-ua-et-non-alignement', topic: 'Organisations internationales: ONU, OUA/UA et non-alignement',
  dates: [
    [1945, 'la création de l\'Organisation des Nations unies', 'La Charte est entrée en vigueur le 24 octobre 1945.'],
    [1948, 'l\'adoption de la Déclaration universelle des droits de l\'homme', 'Elle a été adoptée à Paris le 10 décembre 1948.'],
    [1955, 'la conférence afro-asiatique de Bandung'],
    [1961, 'le premier sommet des non-alignés à Belgrade'],
    [1963, 'la création de l\'Organisation de l\'unité africaine', 'Elle a été fondée à Addis-Abeba le 25 mai 1963.'],
    [1999, 'la déclaration de Syrte en faveur d\'une Union africaine'],
    [2002, 'le lancement de l\'Union africaine à Durban', 'L\'Union africaine a remplacé l\'OUA en juillet 2002.'],
  ],
  people: [
    ['Trygve Lie', 'le premier secrétaire général de l\'ONU'],
    ['Dag Hammarskjöld', 'le secrétaire général de l\'ONU mort en 1961 dans un accident d\'avion pendant la crise du Congo'],
    ['Boutros Boutros-Ghali', 'le premier secrétaire général africain de l\'ONU, de nationalité égyptienne'],
    ['Kofi Annan', 'le secrétaire général ghanéen de l\'ONU, prix Nobel de la paix 2001'],
    ['António Guterres', 'le secrétaire général de l\'ONU entré en fonction en 2017'],
    ['Josip Broz Tito', 'le dirigeant yougoslave qui a accueilli le premier sommet des non-alignés'],
    ['Hailé Sélassié', 'l\'empereur d\'Éthiopie qui a accueilli la fondation de l\'OUA'],
    ['Mouammar Kadhafi', 'le dirigeant libyen qui a accueilli à Syrte le sommet de 1999'],
  ],
  terms: [
    ['Conseil de sécurité', 'l\'organe de l\'ONU chargé du maintien de la paix et de la sécurité internationales'],
    ['droit de veto', 'le pouvoir d\'un membre permanent du Conseil de sécurité de bloquer une décision'],
    ['Assemblée générale', 'l\'organe de l\'ONU où chaque État membre dispose d\'une voix'],
    ['Casques bleus', 'les soldats des opérations de maintien de la paix de l\'ONU'],
    ['panafricanisme', 'le mouvement pour la solidarité et l\'unité des peuples africains'],
    ['non-alignement', 'le refus de s\'aligner sur l\'un ou l\'autre des deux blocs de la guerre froide'],
    ['tiers-monde', 'l\'expression créée en 1952 pour désigner les pays pauvres qui n\'appartenaient à aucun des deux blocs'],
    ['UNESCO', 'l\'institution de l\'ONU pour l\'éducation, la science et la culture'],
    ['OMS', 'l\'institution de l\'ONU chargée de la santé'],
  ],
  facts: [
    ['Combien de membres permanents le Conseil de sécurité de l\'ONU compte-t-il ?', 'Cinq', ['Dix', 'Quinze', 'Trois'], 'Les États-Unis, la Russie, la Chine, le Royaume-Uni et la France.'],
    ['Dans quelle ville se trouve le siège de l\'ONU ?', 'New York', ['Genève', 'Paris', 'Addis-Abeba'], 'Plusieurs institutions spécialisées siègent à Genève, Paris, Rome ou Vienne.'],
    ['Dans quelle ville la Charte des Nations unies a-t-elle été signée le 26 juin 1945 ?', 'San Francisco', ['New York', 'Yalta', 'Genève'], 'Elle est entrée en vigueur le 24 octobre 1945, date de la journée des Nations unies.'],
    ['Dans quelle ville se trouve le siège de l\'Union africaine ?', 'Addis-Abeba', ['Yaoundé', 'Dakar', 'Le Caire'], 'C\'était déjà le siège de l\'OUA.'],
    ['En quelle année le Cameroun est-il devenu membre de l\'ONU ?', '1960', ['1945', '1961', '1972'], 'Il a été admis le 20 septembre 1960.'],
    ['Quel principe fondamental de l\'OUA concernait les frontières héritées de la colonisation ?', 'Leur intangibilité : elles ne devaient pas être remises en cause', ['Leur suppression immédiate', 'Leur redécoupage selon les ethnies', 'Leur retour au tracé d\'avant 1884'], 'Ce principe, adopté au Caire en 1964, visait à éviter les guerres entre États.'],
    ['Quel principe nouveau l\'Union africaine a-t-elle ajouté par rapport à l\'OUA ?', 'Le droit d\'intervenir dans un État membre en cas de crimes graves comme le génocide', ['La non-ingérence absolue', 'L\'interdiction de tout commerce entre membres', 'La suppression des États'], 'L\'OUA avait fait de la non-ingérence une règle presque absolue.'],
    ['Quels dirigeants ont joué un rôle majeur dans la naissance du mouvement des non-alignés ?', 'Nehru, Nasser, Sukarno et Tito', ['Truman, Churchill et de Gaulle', 'Staline, Mao et Castro', 'Reagan, Thatcher et Kohl'], 'Ils voulaient une troisième voie entre les deux blocs.'],
  ],
};

const MONDIALISATION = {
  file: 'la-mondialisation', topic: 'Monde actuel: La mondialisation et ses acteurs',
  dates: [
    [1944, 'les accords de Bretton Woods'],
    [1947, 'la signature du GATT'],
    [1957, 'la signature du traité de Rome créant la CEE'],
    [1960, 'la création de l\'OPEP'],
    [1973, 'le premier choc pétrolier'],
    [1992, 'la signature du traité de Maastricht'],
    [1995, 'la création de l\'Organisation mondiale du commerce'],
    [2001, 'les attentats du 11 septembre aux États-Unis'],
    [2008, 'la crise financière mondiale partie des États-Unis'],
  ],
  terms: [
    ['mondialisation', 'la mise en relation croissante des économies et des sociétés à l\'échelle de la planète'],
    ['firme multinationale', 'l\'entreprise qui possède des filiales dans plusieurs pays'],
    ['délocalisation', 'le transfert d\'une production vers un pays où elle coûte moins cher'],
    ['FMI', 'l\'institution créée à Bretton Woods pour veiller à la stabilité des monnaies et prêter aux États en difficulté'],
    ['Banque mondiale', 'l\'institution créée à Bretton Woods pour financer la reconstruction puis le développement'],
    ['OMC', 'l\'organisation chargée de fixer les règles du commerce international depuis 1995'],
    ['programme d\'ajustement structurel', 'le plan de réformes imposé par le FMI et la Banque mondiale aux pays endettés en échange de prêts'],
    ['pays émergents', 'les pays en forte croissance qui s\'intègrent rapidement à l\'économie mondiale'],
    ['BRICS', 'le groupe de pays fondé par le Brésil, la Russie, l\'Inde et la Chine, rejoints ensuite par l\'Afrique du Sud'],
    ['Triade', 'les trois grands pôles de l\'économie mondiale : Amérique du Nord, Europe occidentale et Asie orientale'],
    ['altermondialisme', 'le mouvement qui conteste la mondialisation libérale et propose un autre modèle'],
    ['libre-échange', 'le commerce international sans droits de douane ni obstacles'],
  ],
  facts: [
    ['Quel progrès technique a le plus accéléré la mondialisation depuis les années 1990 ?', 'Internet et les télécommunications', ['La machine à vapeur', 'Le télégraphe optique', 'La caravelle'], 'L\'information circule désormais presque instantanément dans le monde entier.'],
    ['Quelle conséquence a eu la dette des pays africains dans les années 1980 ?', 'L\'application de programmes d\'ajustement structurel', ['La fin de tout commerce', 'L\'annexion par les pays créanciers', 'La disparition des monnaies africaines'], 'Ces programmes imposaient la réduction des dépenses publiques et des privatisations.'],
    ['Quel transport a rendu possible l\'explosion des échanges de marchandises à travers les océans ?', 'Le porte-conteneurs', ['Le dromadaire', 'La caravelle', 'Le dirigeable'], 'Environ 80 % des marchandises échangées dans le monde voyagent par mer.'],
  ],
};

const CAMEROUN = {
  file: 'le-cameroun-de-1960-a-nos-jours', topic: 'Cameroun: Le Cameroun de 1960 à nos jours',
  dates: [
    [1960, 'l\'indépendance de la République du Cameroun', 'Elle a été proclamée le 1er janvier 1960.'],
    [1961, 'la naissance de la République fédérale du Cameroun', 'Elle est née le 1er octobre 1961, après le plébiscite du 11 février.'],
    [1966, 'la création du parti unique UNC', 'L\'Union nationale camerounaise est née le 1er septembre 1966.'],
    [1972, 'la naissance de l\'État unitaire', 'Le référendum du 20 mai 1972 a créé la République unie du Cameroun.'],
    [1982, 'l\'accession de Paul Biya à la présidence de la République', 'Il a prêté serment le 6 novembre 1982, après la démission d\'Ahmadou Ahidjo.'],
    [1984, 'la tentative de coup d\'État du 6 avril'],
    [1985, 'la création du RDPC au congrès de Bamenda', 'Le RDPC a succédé à l\'UNC.'],
    [1990, 'l\'adoption des lois sur les libertés qui rétablissent le multipartisme', 'Ces lois de décembre 1990 ont autorisé la création de partis politiques.'],
    [1992, 'la première élection présidentielle pluraliste'],
    [1994, 'la dévaluation du franc CFA', 'En janvier 1994, la valeur du franc CFA a été divisée par deux.'],
    [1996, 'l\'adoption de la nouvelle Constitution du 18 janvier'],
    [2008, 'la rétrocession de la presqu\'île de Bakassi au Cameroun', 'Elle a eu lieu le 14 août 2008.'],
  ],
  people: [
    ['Ahmadou Ahidjo', 'le premier président du Cameroun, de 1960 à 1982'],
    ['John Ngu Foncha', 'le premier vice-président de la République fédérale'],
    ['Salomon Tandeng Muna', 'le Premier ministre du Cameroun occidental devenu ensuite président de l\'Assemblée nationale'],
    ['Ernest Ouandié', 'le dernier grand chef de la rébellion upéciste, exécuté en 1971'],
    ['John Fru Ndi', 'le fondateur du Social Democratic Front (SDF) à Bamenda en 1990'],
  ],
  terms: [
    ['État fédéral', 'l\'État formé en 1961 de deux États fédérés, le Cameroun oriental et le Cameroun occidental'],
    ['État unitaire', 'l\'État à un seul gouvernement et un seul Parlement, instauré le 20 mai 1972'],
    ['multipartisme', 'le régime politique où plusieurs partis peuvent exister et se présenter aux élections'],
    ['parti unique', 'le régime où un seul parti politique est autorisé'],
    ['décentralisation', 'le transfert de compétences de l\'État vers les collectivités territoriales, comme les régions et les communes'],
  ],
  facts: [
    ['Quel nom officiel le Cameroun a-t-il pris après le référendum du 20 mai 1972 ?', 'La République unie du Cameroun', ['La République fédérale du Cameroun', 'L\'État du Cameroun', 'Le Kamerun'], 'Le nom « République du Cameroun » a été rétabli en 1984.'],
    ['Quand Ahmadou Ahidjo a-t-il annoncé sa démission de la présidence ?', 'Le 4 novembre 1982', ['Le 1er janvier 1960', 'Le 20 mai 1972', 'Le 6 avril 1984'], 'Paul Biya, alors Premier ministre, a prêté serment le 6 novembre 1982.'],
    ['Quelle fonction Paul Biya occupait-il avant de devenir président en 1982 ?', 'Premier ministre', ['Vice-président de la République fédérale', 'Président de l\'Assemblée nationale', 'Gouverneur de province'], 'Il était Premier ministre depuis 1975 et successeur constitutionnel du président.'],
    ['Quel jour le Cameroun célèbre-t-il sa fête nationale ?', 'Le 20 mai', ['Le 1er janvier', 'Le 1er octobre', 'Le 11 février'], 'Elle commémore le référendum de 1972 qui a créé l\'État unitaire.'],
    ['Quelle juridiction internationale a reconnu en 2002 la souveraineté du Cameroun sur Bakassi ?', 'La Cour internationale de justice', ['La Cour pénale internationale', 'Le Conseil de sécurité', 'La Cour suprême du Nigeria'], 'L\'arrêt a été rendu le 10 octobre 2002 ; l\'accord de Greentree de 2006 en a organisé l\'application.'],
    ['Quel pays voisin contestait au Cameroun la presqu\'île de Bakassi ?', 'Le Nigeria', ['Le Gabon', 'Le Tchad', 'La Guinée équatoriale'], 'Le Nigeria a retiré ses troupes et son administration en 2008.'],
    ['Quelles institutions nouvelles la Constitution de 1996 a-t-elle prévues ?', 'Un Sénat, un Conseil constitutionnel et des régions', ['Une monarchie et une cour royale', 'Un parti unique obligatoire', 'Deux États fédérés'], 'Le Sénat n\'a été mis en place qu\'en 2013.'],
    ['Dans quelle ville Ahmadou Ahidjo est-il mort en 1989 ?', 'Dakar', ['Garoua', 'Yaoundé', 'Paris'], 'Il vivait en exil au Sénégal.'],
    ['Quelle est la devise du Cameroun ?', 'Paix – Travail – Patrie', ['Liberté – Égalité – Fraternité', 'Union – Discipline – Travail', 'Unité – Travail – Progrès'], '« Union – Discipline – Travail » est la devise de la Côte d\'Ivoire.'],
    ['Quel parti a été créé en 1985 pour succéder à l\'UNC ?', 'Le Rassemblement démocratique du peuple camerounais (RDPC)', ['L\'Union des populations du Cameroun (UPC)', 'Le Social Democratic Front (SDF)', 'Le Kamerun National Democratic Party (KNDP)'], 'Il est né au congrès de Bamenda, en mars 1985.'],
    ['Quelle catastrophe naturelle a tué environ 1 700 personnes dans le Nord-Ouest du Cameroun en août 1986 ?', 'L\'émanation de gaz carbonique du lac Nyos', ['L\'éruption du mont Kilimandjaro', 'Un tremblement de terre à Douala', 'Une inondation à Maroua'], 'Le gaz accumulé au fond du lac s\'est brusquement libéré le 21 août 1986.'],
    ['Quelle organisation internationale de pays anglophones le Cameroun a-t-il rejointe en 1995 ?', 'Le Commonwealth', ['La CEDEAO', 'La Ligue arabe', 'L\'OTAN'], 'Le Cameroun est aussi membre de l\'Organisation internationale de la Francophonie.'],
    ['Combien de régions le Cameroun compte-t-il ?', 'Dix', ['Huit', 'Douze', 'Six'], 'Les anciennes provinces sont devenues des régions en 2008.'],
  ],
};

const AFRIQUE = {
  file: 'l-afrique-contemporaine', topic: 'Afrique contemporaine: Apartheid, conflits et démocratisation',
  dates: [
    [1948, 'l\'instauration de l\'apartheid en Afrique du Sud'],
    [1960, 'le massacre de Sharpeville', 'La police y a tiré sur des manifestants le 21 mars 1960.'],
    [1967, 'le début de la guerre du Biafra'],
    [1976, 'les émeutes de Soweto'],
    [1990, 'la libération de Nelson Mandela', 'Il a été libéré le 11 février 1990, après 27 ans de prison.'],
    [1993, 'l\'indépendance de l\'Érythrée'],
    [1994, 'le génocide des Tutsi au Rwanda'],
    [2011, 'l\'indépendance du Soudan du Sud'],
  ],
  people: [
    ['Nelson Mandela', 'le chef de l\'ANC emprisonné 27 ans, devenu président de l\'Afrique du Sud'],
    ['Frederik de Klerk', 'le dernier président blanc de l\'Afrique du Sud, qui a libéré Mandela'],
    ['Desmond Tutu', 'l\'archevêque anglican sud-africain, prix Nobel de la paix 1984'],
    ['Steve Biko', 'le militant de la « conscience noire » mort en détention en 1977'],
    ['Thomas Sankara', 'le président qui a rebaptisé la Haute-Volta « Burkina Faso »'],
    ['Julius Nyerere', 'le premier président de la Tanzanie, promoteur du socialisme ujamaa'],
    ['Ellen Johnson Sirleaf', 'la présidente du Liberia, première femme élue à la tête d\'un État africain'],
    ['Wangari Maathai', 'la militante écologiste kényane, prix Nobel de la paix 2004'],
  ],
  terms: [
    ['apartheid', 'la politique de séparation et de discrimination raciales appliquée en Afrique du Sud'],
    ['bantoustan', 'le territoire réservé par le régime d\'apartheid à une population noire'],
    ['ANC', 'le Congrès national africain, principal mouvement de lutte contre l\'apartheid'],
    ['conférence nationale', 'la grande assemblée des forces d\'un pays qui a préparé la démocratisation au début des années 1990'],
    ['ujamaa', 'le socialisme villageois tanzanien fondé sur la solidarité'],
    ['NEPAD', 'le Nouveau partenariat pour le développement de l\'Afrique, lancé en 2001'],
    ['ZLECAf', 'la Zone de libre-échange continentale africaine'],
  ],
  facts: [
    ['Quel pays a ouvert en 1990 la série des conférences nationales en Afrique francophone ?', 'Le Bénin', ['Le Cameroun', 'Le Sénégal', 'Le Gabon'], 'La conférence des forces vives de la nation s\'est tenue à Cotonou en février 1990.'],
    ['Quel discours du président français Mitterrand, en juin 1990, a lié l\'aide française à la démocratisation ?', 'Le discours de La Baule', ['Le discours de Brazzaville', 'Le discours de Dakar', 'L\'appel du 18 juin'], 'Il a encouragé le passage au multipartisme.'],
    ['Quelle région du Nigeria a tenté de faire sécession en 1967 ?', 'Le Biafra', ['Le Katanga', 'Le Darfour', 'La Casamance'], 'La guerre du Biafra (1967-1970) a fait des centaines de milliers de morts, surtout par la famine.'],
    ['Quelle province du Congo a fait sécession en 1960 sous Moïse Tshombé ?', 'Le Katanga', ['Le Biafra', 'Le Darfour', 'Le Kivu'], 'La sécession a pris fin en 1963 avec l\'intervention de l\'ONU.'],
    ['Quel est le plus jeune État d\'Afrique ?', 'Le Soudan du Sud', ['L\'Érythrée', 'La Namibie', 'Le Zimbabwe'], 'Il est indépendant depuis le 9 juillet 2011.'],
    ['Quelle organisation régionale regroupe les États d\'Afrique de l\'Ouest depuis 1975 ?', 'La CEDEAO', ['La CEMAC', 'La SADC', 'La Ligue arabe'], 'Elle a été créée par le traité de Lagos.'],
    ['Quelle communauté économique et monétaire réunit le Cameroun et cinq autres pays d\'Afrique centrale ?', 'La CEMAC', ['La CEDEAO', 'La SADC', 'L\'UEMOA'], 'Elle regroupe le Cameroun, le Congo, le Gabon, la Guinée équatoriale, la République centrafricaine et le Tchad.'],
  ],
};

const TOPICS = [GUERRE_FROIDE, DECOLONISATION, ORGANISATIONS, MONDIALISATION, CAMEROUN, AFRIQUE]
  .map((t, i) => ({ ...t, cls: 'f7', classes: [7, 8, 9], id: 7001 + i }));

export function topics() {
  // "Qui fut …" already asks each person's fact; the reverse role question is left out
  // here to keep these classes near their targets and the database small.
  return buildAll(TOPICS, { roleQuestions: false });
}
