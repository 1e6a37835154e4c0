// Histoire, Premières A, C et D (f6, f10, f11 share these topics): la
// colonisation, les deux guerres mondiales, l'entre-deux-guerres, le Cameroun
// de 1884 à 1961. Tables shared with the Troisième come from
// _colonial.mjs; the others are below.

import { SUBJECT, buildAll } from './_engine.mjs';
import { IMPERIALISME, RESISTANCES, SYSTEME_COLONIAL, GUERRE_14, CAMEROUN_ALLEMAND, MANDAT, TUTELLE } from './_colonial.mjs';

export const subject = SUBJECT;

const ENTRE_DEUX_GUERRES = {
  file: 'l-entre-deux-guerres', topic: 'Entre-deux-guerres: Crise de 1929 et régimes totalitaires',
  dates: [
    [1917, 'la révolution bolchevique d\'Octobre en Russie'],
    [1922, 'la marche sur Rome des fascistes de Mussolini'],
    [1924, 'la mort de Lénine'],
    [1929, 'le krach de la Bourse de New York'],
    [1933, 'l\'arrivée de Hitler au pouvoir en Allemagne'],
    [1935, 'l\'invasion de l\'Éthiopie par l\'Italie fasciste'],
    [1936, 'la victoire du Front populaire en France'],
    [1938, 'les accords de Munich'],
    [1939, 'la signature du pacte germano-soviétique'],
  ],
  people: [
    ['Joseph Staline', 'le dirigeant de l\'URSS après Lénine, qui a imposé la collectivisation et les plans quinquennaux'],
    ['Benito Mussolini', 'le fondateur du fascisme, au pouvoir en Italie à partir de 1922'],
    ['Adolf Hitler', 'le chef du parti nazi, devenu chancelier en janvier 1933'],
    ['Franklin D. Roosevelt', 'le président américain qui a lancé le New Deal contre la crise'],
    ['Léon Blum', 'le chef du gouvernement du Front populaire en France'],
    ['Francisco Franco', 'le général vainqueur de la guerre civile espagnole'],
    ['Hailé Sélassié', 'l\'empereur d\'Éthiopie qui a dénoncé l\'agression italienne devant la SDN en 1936'],
    ['Léon Trotski', 'le créateur de l\'Armée rouge, exilé par Staline'],
  ],
  terms: [
    ['totalitarisme', 'la forme de régime, commune à l\'URSS de Staline, à l\'Italie fasciste et à l\'Allemagne nazie, où un parti unique contrôle l\'État, la société et les esprits'],
    ['fascisme', 'le régime nationaliste et autoritaire fondé par Mussolini en Italie'],
    ['nazisme', 'l\'idéologie raciste et antisémite du parti de Hitler'],
    ['krach', 'l\'effondrement brutal des cours de la Bourse'],
    ['New Deal', 'la politique d\'intervention de l\'État lancée aux États-Unis pour sortir de la crise'],
    ['collectivisation', 'la mise en commun forcée des terres et du bétail des paysans soviétiques'],
    ['plan quinquennal', 'le programme économique fixé pour cinq ans par l\'État soviétique'],
    ['goulag', 'le système des camps de travail forcé de l\'URSS'],
    ['Anschluss', 'l\'annexion de l\'Autriche par l\'Allemagne nazie en 1938'],
    ['espace vital', 'les territoires que Hitler voulait conquérir à l\'est pour le peuple allemand'],
    ['antisémitisme', 'la haine et la discrimination envers les Juifs'],
  ],
  facts: [
    ['Quel jour de la semaine a donné son nom au krach d\'octobre 1929 à New York ?', 'Le jeudi (« jeudi noir »)', ['Le lundi (« lundi rouge »)', 'Le dimanche (« dimanche sanglant »)', 'Le vendredi (« vendredi saint »)'], 'Le 24 octobre 1929, les cours de la Bourse de Wall Street se sont effondrés.'],
    ['Quelle conséquence la crise de 1929 a-t-elle eue dans les colonies africaines ?', 'L\'effondrement des prix des produits d\'exportation comme le cacao et le café', ['Une forte hausse des salaires', 'L\'indépendance immédiate', 'La fin de l\'impôt'], 'Les paysans colonisés ont dû payer les mêmes impôts avec des revenus plus faibles.'],
    ['Quelle conséquence sociale majeure la crise de 1929 a-t-elle eue aux États-Unis et en Europe ?', 'Un chômage massif', ['Le plein emploi', 'La disparition des banques centrales', 'La fin de l\'industrie automobile'], 'Aux États-Unis, près d\'un actif sur quatre était au chômage en 1933.'],
    ['Quelles lois de 1935 ont privé les Juifs allemands de leurs droits de citoyens ?', 'Les lois de Nuremberg', ['Les lois de Jules Ferry', 'Les lois de Munich', 'Les lois Defferre'], 'Elles interdisaient aussi les mariages entre Juifs et non-Juifs.'],
    ['Quels pays ont signé les accords de Munich avec l\'Allemagne en 1938 ?', 'La France, le Royaume-Uni et l\'Italie', ['L\'URSS et les États-Unis', 'La Pologne et la Tchécoslovaquie', 'Le Japon et la Chine'], 'La France et le Royaume-Uni ont accepté l\'annexion des Sudètes par l\'Allemagne pour éviter la guerre.'],
    ['Pourquoi la SDN n\'a-t-elle pas pu empêcher les agressions des années 1930 ?', 'Elle n\'avait pas d\'armée et plusieurs grandes puissances n\'en étaient pas membres', ['Elle avait été dissoute en 1920', 'Elle soutenait ouvertement les agresseurs', 'Elle siégeait à Berlin'], 'Les États-Unis n\'y ont jamais adhéré ; l\'Allemagne et le Japon l\'ont quittée en 1933.'],
    ['Quelle ville espagnole a été bombardée en 1937 par l\'aviation allemande, inspirant un célèbre tableau de Picasso ?', 'Guernica', ['Madrid', 'Barcelone', 'Séville'], 'Ce bombardement de civils a eu lieu pendant la guerre civile espagnole.'],
  ],
};

const GUERRE_39 = {
  file: 'la-seconde-guerre-mondiale', topic: 'Seconde Guerre mondiale: Déroulement, Afrique et bilan',
  dates: [
    [1939, 'l\'invasion de la Pologne par l\'Allemagne'],
    [1940, 'la défaite de la France face à l\'Allemagne'],
    [1941, 'l\'attaque japonaise de Pearl Harbor'],
    [1942, 'la bataille d\'El-Alamein'],
    [1943, 'la capitulation allemande à Stalingrad'],
    [1944, 'le débarquement allié en Normandie'],
    [1945, 'la capitulation de l\'Allemagne'],
  ],
  people: [
    ['Winston Churchill', 'le Premier ministre britannique qui a refusé de capituler en 1940'],
    ['Charles de Gaulle', 'le général qui a lancé l\'appel du 18 juin 1940 depuis Londres'],
    ['Dwight Eisenhower', 'le général américain qui a commandé le débarquement de Normandie'],
    ['Harry Truman', 'le président américain qui a décidé d\'utiliser la bombe atomique contre le Japon'],
    ['Jean Moulin', 'le représentant de De Gaulle qui a unifié la Résistance intérieure française'],
    ['Erwin Rommel', 'le général allemand de l\'Afrikakorps, battu à El-Alamein'],
    ['Bernard Montgomery', 'le général britannique vainqueur à El-Alamein'],
  ],
  terms: [
    ['Blitzkrieg', 'la « guerre éclair » menée par l\'Allemagne avec des chars et des avions'],
    ['Axe', 'l\'alliance de l\'Allemagne, de l\'Italie et du Japon'],
    ['Shoah', 'l\'extermination d\'environ six millions de Juifs d\'Europe par les nazis'],
    ['collaboration', 'la politique de coopération avec l\'occupant allemand menée par le régime de Vichy'],
    ['Résistance', 'la lutte clandestine ou armée contre l\'occupant et ses alliés'],
    ['France libre', 'le mouvement formé autour du général de Gaulle pour continuer la guerre'],
    ['camp d\'extermination', 'le lieu où les nazis tuaient en masse les déportés, comme Auschwitz-Birkenau'],
  ],
  facts: [
    ['Quel jour a eu lieu le débarquement allié en Normandie ?', 'Le 6 juin 1944', ['Le 18 juin 1940', 'Le 8 mai 1945', 'Le 7 décembre 1941'], 'Les Alliés ont ouvert ce jour-là un nouveau front à l\'ouest.'],
    ['Sur quelles villes japonaises les États-Unis ont-ils lancé des bombes atomiques en août 1945 ?', 'Hiroshima et Nagasaki', ['Tokyo et Osaka', 'Pékin et Shanghai', 'Séoul et Manille'], 'Hiroshima a été frappée le 6 août, Nagasaki le 9 août 1945.'],
    ['Quand le Japon a-t-il signé sa capitulation, mettant fin à la Seconde Guerre mondiale ?', 'Le 2 septembre 1945', ['Le 8 mai 1945', 'Le 11 novembre 1918', 'Le 6 juin 1944'], 'La signature a eu lieu à bord du cuirassé américain Missouri.'],
    ['Quels dirigeants se sont réunis à Yalta en février 1945 ?', 'Roosevelt, Churchill et Staline', ['Hitler, Mussolini et Hirohito', 'De Gaulle, Pétain et Laval', 'Truman, Attlee et Mao'], 'Ils y ont préparé l\'organisation du monde d\'après-guerre.'],
    ['Quelle opération a lancé l\'invasion de l\'URSS par l\'Allemagne en juin 1941 ?', 'L\'opération Barbarossa', ['L\'opération Overlord', 'L\'opération Torch', 'Le plan Marshall'], 'Overlord est le nom du débarquement de Normandie.'],
    ['Quel serment le colonel Leclerc et ses hommes ont-ils prêté en 1941 après la prise d\'une oasis libyenne ?', 'Le serment de Koufra', ['Le serment du Jeu de paume', 'Le serment de Strasbourg', 'Le serment de Kirina'], 'Ils ont juré de ne déposer les armes qu\'une fois le drapeau français flottant sur Strasbourg.'],
    ['Quel drame a frappé des tirailleurs africains démobilisés au camp de Thiaroye, au Sénégal, le 1er décembre 1944 ?', 'Ils ont été tués par l\'armée française alors qu\'ils réclamaient leur solde', ['Ils ont été décorés par de Gaulle', 'Ils ont été envoyés au Japon', 'Ils ont été faits prisonniers par les Allemands'], 'Ce massacre reste un symbole de l\'injustice coloniale.'],
    ['Quel rôle le Cameroun a-t-il joué pour la France libre pendant la guerre ?', 'Il a fourni des soldats, des vivres et des matières premières', ['Il a été occupé par l\'armée allemande', 'Il est resté fidèle au régime de Vichy', 'Il est devenu indépendant'], 'Des soldats recrutés au Cameroun et au Tchad ont combattu avec Leclerc.'],
    ['Quel procès de 1945-1946 a jugé les principaux dirigeants nazis ?', 'Le procès de Nuremberg', ['Le procès de Riom', 'Le procès de Versailles', 'Le procès de Yalta'], 'Un tribunal militaire international y a jugé pour la première fois des crimes contre l\'humanité.'],
    ['Environ combien de morts la Seconde Guerre mondiale a-t-elle faits ?', 'Plus de 50 millions', ['Environ 1 million', 'Environ 10 millions', 'Environ 500 millions'], 'Pour la première fois, les civils ont été plus nombreux que les militaires parmi les morts.'],
    ['Quelle conséquence politique la Seconde Guerre mondiale a-t-elle eue pour les empires coloniaux ?', 'Elle les a affaiblis et a encouragé les mouvements d\'indépendance', ['Elle les a rendus plus forts que jamais', 'Elle a mis fin à tous les empires dès 1945', 'Elle a rendu ses colonies à l\'Allemagne'], 'Les colonisés avaient combattu pour la liberté et réclamaient la leur.'],
  ],
};

const TOPICS = [IMPERIALISME, RESISTANCES, SYSTEME_COLONIAL, GUERRE_14, ENTRE_DEUX_GUERRES, GUERRE_39, CAMEROUN_ALLEMAND, MANDAT, TUTELLE]
  .map((t, i) => ({ ...t, cls: 'f6', classes: [6, 10, 11], id: 6001 + i }));

export function topics() {
  // "Qui fut …" already asks each person's fact; the reverse role question is left out
  // here to keep these classes near their targets and the database small.
  return buildAll(TOPICS, { roleQuestions: false });
}
