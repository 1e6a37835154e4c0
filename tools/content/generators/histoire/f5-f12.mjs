// Histoire, Secondes A et C (f5, f12 share these topics): les civilisations
// (Grèce, Rome, Renaissance et Réforme), la révolution industrielle, l'Europe
// des nationalités, l'Afrique au XIXe siècle. Fact tables feed
// _engine.mjs.

import { SUBJECT, buildAll } from './_engine.mjs';

export const subject = SUBJECT;

const GRECE = {
  file: 'la-grece-antique', topic: 'Civilisations: La Grèce antique',
  dates: [
    [-776, 'les premiers jeux Olympiques selon la tradition'],
    [-508, 'les réformes démocratiques de Clisthène à Athènes'],
    [-490, 'la bataille de Marathon'],
    [-480, 'la bataille navale de Salamine'],
    [-431, 'le début de la guerre du Péloponnèse'],
    [-399, 'la condamnation à mort de Socrate'],
    [-323, 'la mort d\'Alexandre le Grand'],
  ],
  people: [
    ['Clisthène', 'l\'Athénien qui a fondé la démocratie à la fin du VIe siècle av. J.-C.'],
    ['Périclès', 'le stratège qui a dominé la vie politique d\'Athènes au Ve siècle av. J.-C.'],
    ['Socrate', 'le philosophe athénien condamné à boire la ciguë'],
    ['Platon', 'le philosophe disciple de Socrate, fondateur de l\'Académie'],
    ['Aristote', 'le philosophe, élève de Platon et précepteur d\'Alexandre le Grand'],
    ['Homère', 'le poète auquel on attribue l\'Iliade et l\'Odyssée'],
    ['Hérodote', 'l\'historien grec surnommé « le père de l\'histoire »'],
    ['Alexandre le Grand', 'le roi de Macédoine qui a conquis l\'Empire perse jusqu\'à l\'Indus'],
  ],
  terms: [
    ['cité', 'la communauté de citoyens, indépendante, formée d\'une ville et de son territoire'],
    ['démocratie', 'le régime où le pouvoir appartient à l\'ensemble des citoyens'],
    ['ecclésia', 'l\'assemblée des citoyens athéniens qui vote les lois'],
    ['métèque', 'l\'étranger libre installé à Athènes, sans droits politiques'],
    ['agora', 'la place publique, centre de la vie politique et commerciale de la cité'],
    ['acropole', 'la ville haute fortifiée où se trouvent les temples'],
    ['stratège', 'le magistrat athénien élu qui commande l\'armée'],
    ['hoplite', 'le fantassin grec lourdement armé'],
    ['oracle', 'la réponse d\'un dieu, rendue dans un sanctuaire comme celui de Delphes'],
  ],
  facts: [
    ['Qui était exclu de la citoyenneté à Athènes ?', 'Les femmes, les métèques et les esclaves', ['Les paysans', 'Les marins', 'Les artisans nés de parents athéniens'], 'Seuls les hommes libres, nés de parents athéniens, étaient citoyens.'],
    ['Quelle cité grecque était célèbre pour son éducation militaire très dure ?', 'Sparte', ['Athènes', 'Corinthe', 'Delphes'], 'À Sparte, les garçons étaient formés au combat dès l\'âge de 7 ans.'],
    ['Contre quel empire les Grecs ont-ils mené les guerres médiques ?', 'L\'Empire perse', ['L\'Empire romain', 'L\'Égypte', 'Carthage'], 'Les Grecs ont vaincu les Perses à Marathon et à Salamine.'],
    ['Quel temple dédié à Athéna domine l\'Acropole d\'Athènes ?', 'Le Parthénon', ['Le Colisée', 'Le Panthéon de Rome', 'La Kaaba'], 'Il a été construit à l\'époque de Périclès.'],
    ['Quelle ville d\'Égypte, fondée par Alexandre, est devenue un grand centre de la culture grecque ?', 'Alexandrie', ['Memphis', 'Thèbes', 'Carthage'], 'Sa bibliothèque et son phare étaient célèbres dans tout le monde antique.'],
    ['Quel dieu était le roi des dieux grecs, sur l\'Olympe ?', 'Zeus', ['Poséidon', 'Hadès', 'Apollon'], 'Les Romains l\'ont assimilé à Jupiter.'],
  ],
};

const ROME = {
  file: 'rome-antique', topic: 'Civilisations: Rome, de la République à l\'Empire',
  dates: [
    [-753, 'la fondation de Rome selon la légende'],
    [-509, 'la naissance de la République romaine'],
    [-44, 'l\'assassinat de Jules César'],
    [-27, 'le début du règne d\'Auguste, premier empereur'],
    [79, 'l\'éruption du Vésuve qui a enseveli Pompéi'],
    [212, 'l\'édit de Caracalla accordant la citoyenneté à tous les hommes libres de l\'Empire'],
    [313, 'l\'édit de Milan autorisant le christianisme'],
    [395, 'le partage définitif de l\'Empire romain entre Orient et Occident'],
    [476, 'la chute de l\'Empire romain d\'Occident'],
  ],
  people: [
    ['Romulus', 'le fondateur légendaire de Rome, allaité avec son frère par une louve'],
    ['Jules César', 'le général qui a conquis la Gaule et a été assassiné aux ides de mars'],
    ['Auguste', 'le premier empereur romain, fils adoptif de César'],
    ['Constantin', 'le premier empereur romain converti au christianisme'],
    ['Spartacus', 'le gladiateur qui a dirigé une grande révolte d\'esclaves'],
    ['Cicéron', 'le grand orateur et homme politique de la fin de la République'],
    ['Théodose', 'l\'empereur qui a fait du christianisme la religion officielle de l\'Empire'],
  ],
  terms: [
    ['patriciens', 'les membres des vieilles familles nobles de Rome'],
    ['plébéiens', 'les citoyens romains qui n\'appartenaient pas aux familles patriciennes'],
    ['Sénat', 'l\'assemblée des anciens magistrats, qui dirigeait la politique de Rome'],
    ['consul', 'chacun des deux magistrats élus pour un an à la tête de la République'],
    ['forum', 'la place publique, centre de la vie politique de Rome'],
    ['légion', 'la grande unité de l\'armée romaine'],
    ['romanisation', 'l\'adoption par les peuples conquis de la langue et du mode de vie romains'],
    ['pax romana', 'la longue période de paix assurée par l\'Empire aux Ier et IIe siècles'],
    ['aqueduc', 'l\'ouvrage qui amenait l\'eau jusqu\'aux villes'],
  ],
  facts: [
    ['Quelle langue parlaient les Romains ?', 'Le latin', ['Le grec uniquement', 'L\'araméen', 'Le phénicien'], 'Le français, l\'italien, l\'espagnol et le portugais sont issus du latin.'],
    ['Quel monument de Rome accueillait les combats de gladiateurs ?', 'Le Colisée', ['Le Parthénon', 'Le Panthéon', 'Le forum'], 'Cet amphithéâtre pouvait recevoir environ 50 000 spectateurs.'],
    ['Quelle province romaine d\'Afrique correspondait au territoire de l\'ancienne Carthage ?', 'La province d\'Afrique', ['La Gaule', 'La Bretagne', 'L\'Égypte'], 'Le nom de cette province, « Africa », a ensuite été étendu à tout le continent.'],
    ['Quelle ville est devenue la capitale de l\'Empire romain d\'Orient ?', 'Constantinople', ['Rome', 'Alexandrie', 'Athènes'], 'Fondée par Constantin sur le site de Byzance, c\'est l\'actuelle Istanbul.'],
  ],
};

const RENAISSANCE = {
  file: 'renaissance-et-reformes', topic: 'Civilisations: Humanisme, Renaissance et Réformes',
  dates: [
    [1517, 'la publication des 95 thèses de Luther'],
    [1534, 'la rupture du roi Henri VIII d\'Angleterre avec le pape'],
    [1543, 'la publication de la théorie de Copernic sur le mouvement de la Terre'],
    [1545, 'l\'ouverture du concile de Trente'],
    [1572, 'le massacre de la Saint-Barthélemy'],
    [1598, 'l\'édit de Nantes'],
    [1633, 'le procès de Galilée'],
  ],
  people: [
    ['Gutenberg', 'l\'inventeur de l\'imprimerie à caractères mobiles en Europe'],
    ['Érasme', 'le grand humaniste hollandais, auteur de l\'Éloge de la folie'],
    ['Léonard de Vinci', 'le peintre de La Joconde, également ingénieur et savant'],
    ['Michel-Ange', 'l\'artiste qui a peint le plafond de la chapelle Sixtine'],
    ['Martin Luther', 'le moine allemand qui a dénoncé la vente des indulgences'],
    ['Jean Calvin', 'le réformateur français installé à Genève'],
    ['Nicolas Copernic', 'l\'astronome qui a affirmé que la Terre tourne autour du Soleil'],
    ['Henri IV', 'le roi de France qui a accordé la liberté de culte aux protestants'],
  ],
  terms: [
    ['humanisme', 'le mouvement intellectuel qui place l\'homme au centre et redécouvre les textes antiques'],
    ['Renaissance', 'le renouveau artistique de l\'Europe aux XVe et XVIe siècles, parti d\'Italie'],
    ['indulgence', 'la remise des peines du purgatoire que l\'Église accordait, parfois contre de l\'argent'],
    ['protestants', 'les chrétiens qui ont suivi la Réforme de Luther ou de Calvin'],
    ['Réforme catholique', 'le mouvement de l\'Église romaine pour corriger les abus et combattre le protestantisme'],
    ['mécène', 'la personne riche qui protège et finance les artistes'],
    ['héliocentrisme', 'la théorie selon laquelle la Terre et les planètes tournent autour du Soleil'],
  ],
  facts: [
    ['Dans quel pays la Renaissance artistique a-t-elle commencé ?', 'L\'Italie', ['L\'Angleterre', 'La Russie', 'L\'Espagne'], 'Florence, sous les Médicis, en a été le premier foyer.'],
    ['Quelle famille de banquiers a été le grand mécène de Florence ?', 'Les Médicis', ['Les Bourbons', 'Les Habsbourg', 'Les Tudor'], 'Laurent le Magnifique a protégé de nombreux artistes.'],
    ['Quel livre a été le premier grand ouvrage imprimé par Gutenberg ?', 'La Bible', ['Le Coran', 'L\'Encyclopédie', 'Le Code civil'], 'Elle a été imprimée à Mayence vers 1455.'],
    ['Quel est l\'intérêt principal de l\'imprimerie pour la diffusion des idées ?', 'Elle permet de reproduire rapidement les livres en grand nombre et à moindre coût', ['Elle rend les livres plus rares', 'Elle interdit la copie des livres', 'Elle remplace la lecture par l\'écoute'], 'Les idées humanistes et protestantes se sont ainsi répandues très vite.'],
  ],
};

const INDUSTRIE = {
  file: 'inventions-et-societes-industrielles', topic: 'Révolution industrielle: Inventions, capitalisme et mouvement ouvrier',
  dates: [
    [1769, 'le brevet de la machine à vapeur de James Watt'],
    [1776, 'la parution de « La Richesse des nations » d\'Adam Smith'],
    [1825, 'l\'ouverture de la ligne de chemin de fer Stockton–Darlington'],
    [1848, 'la parution du « Manifeste du parti communiste »'],
    [1856, 'l\'invention du convertisseur Bessemer pour fabriquer l\'acier'],
    [1876, 'l\'invention du téléphone par Graham Bell'],
    [1879, 'la mise au point de la lampe à incandescence par Edison'],
    [1886, 'le brevet de la première automobile à essence de Karl Benz'],
    [1903, 'le premier vol motorisé des frères Wright'],
    [1913, 'la première chaîne de montage de Henry Ford'],
  ],
  people: [
    ['George Stephenson', 'l\'ingénieur anglais qui a construit les premières locomotives de lignes commerciales'],
    ['Thomas Edison', 'l\'inventeur américain de la lampe à incandescence et du phonographe'],
    ['Henry Ford', 'l\'industriel américain qui a produit en masse la Ford T'],
    ['Frederick Taylor', 'l\'ingénieur qui a conçu l\'organisation scientifique du travail'],
    ['Adam Smith', 'l\'économiste écossais, père du libéralisme économique'],
    ['Karl Marx', 'le penseur allemand, auteur du « Capital »'],
    ['Robert Owen', 'le patron britannique qui a voulu améliorer la vie de ses ouvriers et inspiré le mouvement coopératif'],
  ],
  terms: [
    ['capitalisme', 'le système économique fondé sur la propriété privée des moyens de production et la recherche du profit'],
    ['taylorisme', 'l\'organisation du travail qui découpe la production en tâches simples et chronométrées'],
    ['exode rural', 'le départ massif des habitants des campagnes vers les villes'],
    ['grève', 'l\'arrêt collectif du travail pour obtenir satisfaction'],
    ['socialisme', 'la doctrine qui veut la propriété collective des moyens de production et plus d\'égalité'],
    ['société anonyme', 'l\'entreprise dont le capital est divisé en actions détenues par des actionnaires'],
    ['concentration', 'le regroupement d\'entreprises en sociétés de plus en plus grandes'],
  ],
  facts: [
    ['Quelles nouvelles sources d\'énergie caractérisent la deuxième révolution industrielle, à la fin du XIXe siècle ?', 'L\'électricité et le pétrole', ['Le charbon et le bois', 'Le vent et l\'eau', 'Le nucléaire et le solaire'], 'Le charbon et la vapeur étaient les énergies de la première révolution industrielle.'],
    ['Quel était le sort de nombreux enfants dans les usines et les mines du début du XIXe siècle ?', 'Ils travaillaient de longues journées pour de très faibles salaires', ['Ils allaient tous à l\'école gratuite', 'Ils étaient interdits de travail', 'Ils dirigeaient les usines'], 'Des lois ont peu à peu limité le travail des enfants.'],
    ['Pourquoi la révolution industrielle a-t-elle renforcé l\'intérêt des Européens pour l\'Afrique ?', 'Les usines avaient besoin de matières premières et de nouveaux marchés', ['L\'Europe manquait d\'ouvriers', 'L\'Afrique produisait des machines', 'Les Africains avaient inventé la machine à vapeur'], 'Huile de palme, caoutchouc, coton et minerais alimentaient l\'industrie européenne.'],
  ],
};

const NATIONALITES = {
  file: 'l-europe-des-nationalites', topic: 'Europe au XIXe siècle: Révolutions et unités nationales',
  dates: [
    [1815, 'l\'acte final du congrès de Vienne'],
    [1830, 'les Trois Glorieuses à Paris'],
    [1848, 'le « Printemps des peuples »'],
    [1852, 'la proclamation du Second Empire par Napoléon III'],
    [1861, 'la proclamation du royaume d\'Italie'],
    [1871, 'la proclamation de l\'Empire allemand à Versailles'],
  ],
  people: [
    ['Metternich', 'le ministre autrichien des Affaires étrangères qui a dominé le congrès de Vienne'],
    ['Cavour', 'le ministre du Piémont qui a préparé l\'unité italienne'],
    ['Garibaldi', 'le révolutionnaire qui a conquis la Sicile et Naples avec ses « Chemises rouges »'],
    ['Victor-Emmanuel II', 'le premier roi de l\'Italie unifiée'],
    ['Otto von Bismarck', 'le chancelier prussien qui a réalisé l\'unité allemande'],
    ['Guillaume Ier', 'le roi de Prusse proclamé empereur allemand en 1871'],
    ['Napoléon III', 'l\'empereur des Français vaincu à Sedan en 1870'],
    ['Louise Michel', 'l\'institutrice révolutionnaire de la Commune de Paris'],
  ],
  terms: [
    ['nationalisme', 'le sentiment d\'appartenance à une nation et la volonté de la voir unie et indépendante'],
    ['nation', 'la communauté humaine unie par une histoire, une culture et la volonté de vivre ensemble'],
    ['Commune de Paris', 'l\'insurrection parisienne de mars à mai 1871, écrasée par le gouvernement'],
    ['suffrage universel masculin', 'le droit de vote accordé à tous les hommes adultes'],
    ['Zollverein', 'l\'union douanière des États allemands, étape vers l\'unité'],
  ],
  facts: [
    ['Quel État a dirigé l\'unification de l\'Allemagne ?', 'La Prusse', ['L\'Autriche', 'La Bavière', 'La Saxe'], 'Bismarck a unifié l\'Allemagne par trois guerres, dont celle de 1870 contre la France.'],
    ['Quel État a dirigé l\'unification de l\'Italie ?', 'Le royaume de Piémont-Sardaigne', ['Le royaume de Naples', 'Les États du pape', 'L\'Autriche'], 'Son roi Victor-Emmanuel II est devenu roi d\'Italie.'],
    ['Quelle province française l\'Allemagne a-t-elle annexée en 1871, avec une partie de la Lorraine ?', 'L\'Alsace', ['La Bretagne', 'La Normandie', 'La Savoie'], 'La France les a récupérées en 1918-1919.'],
    ['Quelle mesure importante la Seconde République française a-t-elle prise en 1848 pour les colonies ?', 'L\'abolition de l\'esclavage', ['La création de l\'AOF', 'L\'indépendance de l\'Algérie', 'La conquête du Cameroun'], 'Le décret du 27 avril 1848 a été préparé par Victor Schœlcher.'],
  ],
};

const AFRIQUE_ETATS = {
  file: 'jihads-et-etats-africains-au-xixe-siecle', topic: 'Afrique au XIXe siècle: Jihads, royaumes et empires',
  dates: [
    [1804, 'le début du jihad d\'Ousmane dan Fodio'],
    [1809, 'la fondation de Sokoto'],
    [1818, 'la fondation de l\'État peul du Macina par Sékou Amadou'],
    [1828, 'l\'assassinat de Chaka, roi des Zoulous'],
    [1847, 'l\'indépendance du Liberia'],
    [1861, 'la prise de Ségou par El Hadj Omar'],
    [1868, 'la mort de l\'empereur Téwodros II à Magdala'],
  ],
  people: [
    ['Ousmane dan Fodio', 'le lettré peul qui a fondé le califat de Sokoto'],
    ['Modibbo Adama', 'le lieutenant d\'Ousmane dan Fodio qui a conquis l\'Adamaoua'],
    ['Sékou Amadou', 'le fondateur de l\'État théocratique peul du Macina et de sa capitale Hamdallahi'],
    ['El Hadj Omar Tall', 'le conquérant toucouleur mort en 1864 près de Bandiagara'],
    ['Chaka', 'le roi qui a fait des Zoulous une puissance militaire au début du XIXe siècle'],
    ['Moshoeshoe', 'le roi qui a fondé le royaume du Lesotho'],
    ['Méhémet Ali', 'le pacha qui a modernisé l\'Égypte au début du XIXe siècle'],
    ['Téwodros II', 'l\'empereur qui a réunifié l\'Éthiopie au milieu du XIXe siècle'],
    ['Njoya', 'le roi bamoun qui a créé une écriture à la fin du XIXe siècle'],
  ],
  terms: [
    ['jihad', 'la guerre menée au nom de l\'islam pour le répandre ou le purifier'],
    ['Mfecane', 'la période de guerres et de migrations en Afrique australe liée à l\'expansion zouloue'],
    ['califat de Sokoto', 'le vaste État musulman fondé par les Peuls dans le nord du Nigeria actuel'],
    ['Fombina', 'le nom peul des terres du sud conquises par Modibbo Adama, l\'Adamaoua'],
    ['Toucouleurs', 'le peuple de la vallée du Sénégal dont était issu El Hadj Omar'],
  ],
  facts: [
    ['Quel peuple a mené la plupart des jihads d\'Afrique de l\'Ouest au XIXe siècle ?', 'Les Peuls', ['Les Zoulous', 'Les Douala', 'Les Ashanti'], 'Ousmane dan Fodio, Sékou Amadou et El Hadj Omar étaient peuls ou toucouleurs.'],
    ['Dans quel pays actuel se trouvait la capitale de l\'émirat de l\'Adamaoua, Yola ?', 'Le Nigeria', ['Le Cameroun', 'Le Tchad', 'Le Niger'], 'L\'émirat s\'étendait sur une grande partie du Nord-Cameroun actuel.'],
    ['Pour qui le Liberia a-t-il été fondé au XIXe siècle ?', 'Pour des esclaves affranchis venus des États-Unis', ['Pour des colons allemands', 'Pour des marchands portugais', 'Pour des Peuls du Macina'], 'Sa capitale, Monrovia, porte le nom du président américain Monroe.'],
    ['Quelle île de l\'océan Indien est devenue au XIXe siècle la capitale d\'un sultanat et un grand marché de captifs et de girofle ?', 'Zanzibar', ['Madagascar', 'Maurice', 'La Réunion'], 'Le sultan d\'Oman s\'y est installé vers 1840.'],
    ['Quel marchand d\'ivoire et de captifs de Zanzibar a dominé une partie de l\'Afrique centrale vers 1870-1890 ?', 'Tippo Tip', ['Rabah', 'Samory Touré', 'Chaka'], 'Il a aidé Stanley et travaillé pour l\'État indépendant du Congo.'],
  ],
};

const AFRIQUE_EUROPEENS = {
  file: 'explorateurs-missionnaires-et-commercants', topic: 'Afrique au XIXe siècle: Explorateurs, missionnaires et commerçants',
  dates: [
    [1828, 'l\'arrivée de René Caillié à Tombouctou'],
    [1830, 'l\'exploration de l\'embouchure du Niger par les frères Lander'],
    [1845, 'l\'arrivée du missionnaire Alfred Saker à Douala'],
    [1855, 'l\'arrivée de Livingstone aux chutes Victoria'],
    [1858, 'la fondation de Victoria au Cameroun'],
    [1869, 'l\'ouverture du canal de Suez'],
    [1871, 'la rencontre de Stanley et Livingstone à Ujiji'],
    [1880, 'le traité de Brazza avec le roi Makoko'],
  ],
  people: [
    ['Mungo Park', 'l\'explorateur écossais mort sur le Niger en 1806'],
    ['René Caillié', 'le premier Européen revenu vivant de Tombouctou'],
    ['Heinrich Barth', 'l\'explorateur allemand qui a traversé le Bornou et atteint Yola en 1851'],
    ['Gustav Nachtigal', 'l\'explorateur du Bornou et du Ouaddaï qui a ensuite proclamé le protectorat allemand sur le Cameroun'],
    ['David Livingstone', 'le missionnaire écossais qui a traversé l\'Afrique australe'],
    ['Henry Morton Stanley', 'le journaliste envoyé à la recherche de Livingstone'],
    ['Pierre Savorgnan de Brazza', 'l\'explorateur qui a signé un traité avec le Makoko des Téké'],
    ['John Hanning Speke', 'l\'explorateur qui a identifié le lac Victoria comme source du Nil'],
    ['Alfred Saker', 'le missionnaire baptiste qui a traduit la Bible en langue douala'],
  ],
  terms: [
    ['commerce légitime', 'le commerce de produits comme l\'huile de palme qui a remplacé la traite'],
    ['huile de palme', 'le produit africain très demandé par l\'industrie européenne pour le savon et les machines'],
    ['comptoir', 'l\'établissement commercial européen installé sur la côte'],
    ['société de géographie', 'l\'association savante qui finançait et récompensait les explorations'],
  ],
  facts: [
    ['Quels buts poursuivaient les explorateurs européens en Afrique au XIXe siècle ?', 'Connaître le continent, ouvrir des routes commerciales et préparer l\'influence de leur pays', ['Abolir toutes les frontières', 'Fonder des écoles africaines indépendantes', 'Vendre des esclaves en Amérique'], 'Leurs récits ont souvent préparé la conquête coloniale.'],
    ['Quelle ville d\'Afrique de l\'Ouest a été fondée pour accueillir des esclaves libérés par les Britanniques ?', 'Freetown', ['Dakar', 'Lagos', 'Douala'], 'Son nom signifie « ville libre » ; elle est aujourd\'hui la capitale de la Sierra Leone.'],
    ['Quelle ville du Gabon a été fondée en 1849 avec des captifs libérés d\'un navire négrier ?', 'Libreville', ['Port-Gentil', 'Franceville', 'Lambaréné'], 'Son nom rappelle cette origine.'],
    ['Pourquoi Alfred Saker a-t-il fondé Victoria en 1858 ?', 'Pour accueillir les protestants chassés de Fernando Póo par les Espagnols', ['Pour y installer une garnison allemande', 'Pour exploiter du pétrole', 'Pour y construire un port négrier'], 'Victoria s\'appelle aujourd\'hui Limbé.'],
    ['Quelles découvertes minières ont attiré les Européens en Afrique du Sud à la fin du XIXe siècle ?', 'Les diamants de Kimberley et l\'or du Witwatersrand', ['Le pétrole du delta du Niger', 'La bauxite de Guinée', 'Le cuivre du Cameroun'], 'Ces richesses ont aggravé les conflits avec les Boers et les peuples africains.'],
  ],
};

const TOPICS = [GRECE, ROME, RENAISSANCE, INDUSTRIE, NATIONALITES, AFRIQUE_ETATS, AFRIQUE_EUROPEENS]
  .map((t, i) => ({ ...t, cls: 'f5', classes: [5, 12], id: 5001 + i }));

export function topics() {
  // "Qui fut …" already asks each person's fact; the reverse role question is left out
  // here to keep these classes near their targets and the database small.
  return buildAll(TOPICS, { roleQuestions: false });
}
