// Informatique: reviewed vocabulary tables (Internet, networks, computer
// architecture, databases, OSI and TCP/IP models, protocols, operating
// systems, SQL commands, information search) turned into questions both ways:
// "what is X?" and "which term means …?". Each definition appears once per
// table, so the reverse question has a single right answer.
import { rng, pairQuestions, distinct, topic, de } from './_lib.mjs';

export const subject = 'Informatique';

const T = (rows) => rows.map(([k, v, e, extra]) => ({ k, v, e: e ?? `${k} : ${v.charAt(0).toLowerCase()}${v.slice(1)}.`, ...(extra ?? {}) }));

const INTERNET = T([
  ['Un navigateur Web', 'Un logiciel qui affiche les pages Web, comme Firefox ou Chrome'],
  ['Un moteur de recherche', 'Un service qui trouve des pages Web à partir de mots-clés'],
  ['Une URL', "L'adresse qui indique où se trouve une page sur le Web"],
  ['Un lien hypertexte', 'Un élément cliquable qui mène vers une autre page ou un autre document'],
  ["La page d'accueil", "La première page d'un site Web"],
  ['Un site Web', 'Un ensemble de pages Web reliées entre elles et publiées sous un même nom de domaine'],
  ["Un fournisseur d'accès à Internet (FAI)", 'Une entreprise qui vend la connexion à Internet à ses abonnés'],
  ['Une pièce jointe', 'Un fichier envoyé avec un courriel'],
  ['Le téléchargement', "L'action de copier un fichier depuis Internet vers son appareil"],
  ['Un favori (marque-page)', "Une adresse de page enregistrée dans le navigateur pour la retrouver vite"],
  ["L'historique", 'La liste des pages visitées que garde le navigateur'],
  ['Un spam (pourriel)', 'Un courriel publicitaire non sollicité, envoyé en masse'],
  ["L'hameçonnage (phishing)", 'Un faux message qui imite un organisme connu pour voler des mots de passe'],
  ['Le Wi-Fi', 'Une technologie de connexion sans fil à un réseau'],
  ['Un réseau social', 'Un site où chacun publie et partage des contenus avec ses contacts'],
  ['Le Web', 'Le service d’Internet formé des pages reliées par des liens et consultées avec un navigateur'],
  ['Internet', "Le réseau mondial qui relie entre eux des millions de réseaux d'ordinateurs"],
  ['Un identifiant', 'Le nom ou l’adresse qui permet de se connecter à un compte'],
]);

const NETWORKS = T([
  ['Un LAN (réseau local)', "Un réseau limité à une salle, un bâtiment ou un établissement"],
  ['Un MAN (réseau métropolitain)', "Un réseau qui couvre une ville"],
  ['Un WAN (réseau étendu)', 'Un réseau qui couvre un pays, voire plusieurs continents'],
  ['Un PAN (réseau personnel)', "Un réseau de quelques mètres autour d'une personne, par exemple en Bluetooth"],
  ['Un switch (commutateur)', "Un équipement qui relie les postes d'un réseau local et envoie chaque message à son seul destinataire"],
  ['Un hub (concentrateur)', "Un équipement qui relie les postes d'un réseau local et renvoie chaque message sur tous ses ports"],
  ['Un routeur', 'Un équipement qui relie des réseaux différents et choisit le chemin des données', null, { clash: 'wifi' }],
  ['Un modem', 'Un appareil qui transforme les signaux numériques pour les faire passer sur une ligne de télécommunication'],
  ["Un point d'accès Wi-Fi", 'Un équipement qui permet aux appareils de se connecter au réseau sans fil', null, { clash: 'wifi' }],
  ['Une carte réseau', "Le composant qui permet à un ordinateur de se brancher sur un réseau"],
  ['Le câble à paires torsadées (prise RJ45)', 'Le câble le plus utilisé pour relier un ordinateur à un switch'],
  ['La fibre optique', 'Un support qui transporte les données sous forme de lumière'],
  ['Un serveur', 'Un ordinateur qui fournit des ressources ou des services aux autres postes'],
  ['Un poste client', 'Un ordinateur qui demande des services à un serveur'],
]);

const ARCHI = T([
  ['Le processeur (CPU)', 'Le composant qui exécute les instructions des programmes', null, { clash: 'cpu' }],
  ["L'unité arithmétique et logique (UAL)", 'La partie du processeur qui fait les calculs et les comparaisons'],
  ["L'unité de commande", 'La partie du processeur qui lit, décode les instructions et coordonne leur exécution', null, { clash: 'cpu' }],
  ['Les registres', 'De petites mémoires très rapides situées dans le processeur', null, { clash: 'fast' }],
  ['La mémoire cache', 'Une mémoire rapide placée entre le processeur et la RAM pour les données les plus utilisées', null, { clash: 'fast' }],
  ['La mémoire vive (RAM)', "La mémoire de travail, volatile, qui contient les programmes en cours d'exécution"],
  ['La mémoire morte (ROM)', 'Une mémoire non volatile qui contient le programme de démarrage', null, { clash: 'boot' }],
  ['La carte mère', 'Le circuit principal sur lequel se branchent tous les composants'],
  ['Le bus', "L'ensemble des lignes qui transportent données, adresses et commandes entre les composants"],
  ["L'horloge", 'Le composant qui donne le rythme des opérations du processeur, mesuré en hertz'],
  ['Le BIOS (ou UEFI)', 'Le programme qui teste le matériel au démarrage puis lance le système d’exploitation', null, { clash: 'boot' }],
  ['La carte graphique', "Le composant qui calcule l'image envoyée à l'écran"],
  ["L'architecture de von Neumann", 'Le modèle où le programme et les données sont rangés dans la même mémoire'],
  ['Le disque dur', 'Le support de stockage permanent des fichiers et des programmes'],
  ["Le bloc d'alimentation", 'Le composant qui transforme le courant du secteur pour alimenter les autres'],
]);

const DB = T([
  ['Une base de données', 'Un ensemble organisé de données enregistrées sur un support et faciles à consulter', null, { clash: 'set' }],
  ['Un SGBD', 'Un logiciel qui permet de créer, gérer et interroger une base de données, comme MySQL ou Access'],
  ['Une table', 'Un ensemble de données de même nature rangées en lignes et en colonnes', null, { clash: 'set' }],
  ['Un enregistrement', 'Une ligne de la table : toutes les informations sur un même élément'],
  ['Un champ (attribut)', 'Une colonne de la table : une information de même type pour chaque ligne'],
  ['La clé primaire', 'Le champ qui identifie chaque enregistrement de façon unique'],
  ['Une clé étrangère', "Un champ qui fait référence à la clé primaire d'une autre table"],
  ['Une requête', 'Une question posée à la base pour extraire ou modifier des données'],
  ['Le langage SQL', 'Le langage standard pour interroger une base de données relationnelle'],
  ['Un formulaire', 'Un écran de saisie qui facilite le remplissage de la base'],
  ['Un état', 'Une présentation des données mise en page pour être imprimée'],
  ['Le type d’un champ', 'La nature des valeurs d’une colonne : texte, nombre, date…'],
]);

const TOPO = T([
  ['La topologie en bus', 'Tous les postes sont branchés sur un même câble central'],
  ['La topologie en étoile', 'Tous les postes sont reliés à un équipement central, switch ou hub'],
  ['La topologie en anneau', 'Chaque poste est relié à ses deux voisins et l’ensemble forme une boucle'],
  ['La topologie maillée', 'Les postes sont reliés entre eux par plusieurs chemins possibles'],
  ['La topologie en arbre', 'Plusieurs étoiles sont reliées entre elles par niveaux'],
  ["L'adresse IP", 'Le numéro logique qui identifie une machine dans un réseau IP'],
  ["L'adresse MAC", 'L’adresse physique de 48 bits gravée dans la carte réseau'],
  ['Le protocole DHCP', 'Le service qui attribue automatiquement une adresse IP aux machines'],
  ['Le DNS', 'Le service qui traduit un nom de domaine en adresse IP'],
  ['La passerelle par défaut', 'Le routeur par lequel sortent les données destinées à un autre réseau'],
  ['Le masque de sous-réseau', "Le nombre qui indique quelle partie de l'adresse IP désigne le réseau"],
  ['Un protocole', 'Un ensemble de règles que deux machines suivent pour communiquer'],
  ['Le débit', 'La quantité de données transmises par seconde, en bit/s'],
]);

const SERVICES = T([
  ['La messagerie électronique', "Envoyer et recevoir des courriels"],
  ['Le transfert de fichiers (FTP)', 'Envoyer des fichiers vers un serveur ou en récupérer', null, { clash: 'files' }],
  ['La visioconférence', "Se voir et se parler à distance en temps réel"],
  ['La messagerie instantanée', 'Échanger de courts messages écrits en direct'],
  ['Le stockage en ligne (cloud)', 'Garder ses fichiers sur des serveurs accessibles de partout', null, { clash: 'files' }],
  ['Le commerce électronique', 'Acheter et vendre des produits sur Internet'],
  ["L'enseignement en ligne (e-learning)", 'Suivre des cours et des exercices à distance'],
  ['Le forum de discussion', 'Poser des questions et y répondre par sujets, les messages restant consultables', null, { clash: 'web' }],
  ['La banque en ligne', 'Consulter son compte et faire des virements depuis Internet'],
  ['Le moteur de recherche', 'Trouver des pages Web à partir de mots-clés'],
  ['La cartographie en ligne', 'Trouver un lieu sur une carte et calculer un itinéraire'],
  ['Le blog', 'Publier régulièrement des articles personnels datés', null, { clash: 'web' }],
]);

const OSI = T([
  ['La couche 1 (Physique)', 'Transmettre les bits sous forme de signaux sur le support'],
  ['La couche 2 (Liaison de données)', 'Transmettre des trames entre machines voisines, repérées par leur adresse MAC'],
  ['La couche 3 (Réseau)', "Acheminer les paquets d'un réseau à l'autre grâce à l'adressage IP et au routage"],
  ['La couche 4 (Transport)', 'Assurer le transport de bout en bout des segments, par exemple avec TCP ou UDP'],
  ['La couche 5 (Session)', 'Ouvrir, gérer et fermer le dialogue entre deux applications'],
  ['La couche 6 (Présentation)', 'Mettre les données dans un format commun : codage, chiffrement, compression'],
  ['La couche 7 (Application)', 'Fournir les services réseau aux logiciels, par exemple HTTP ou SMTP'],
]);
const OSI_WHERE = T([
  ['Couche 3 (Réseau)', 'le routeur', 'Le routeur choisit le chemin des paquets d’après l’adresse IP : couche 3.'],
  ['Couche 2 (Liaison de données)', 'le switch (commutateur)', 'Le switch aiguille les trames d’après les adresses MAC : couche 2.'],
  ['Couche 1 (Physique)', 'le hub (concentrateur)', 'Le hub ne fait que répéter les signaux sur tous ses ports : couche 1.'],
  ['Couche 4 (Transport)', 'le protocole TCP', 'TCP assure un transport fiable de bout en bout : couche 4.'],
  ['Couche 3 (Réseau)', 'le protocole IP', 'IP adresse et achemine les paquets : couche 3.'],
  ['Couche 7 (Application)', 'le protocole HTTP', 'HTTP sert directement au navigateur : couche 7.'],
  ['Couche 2 (Liaison de données)', 'la trame', 'La trame est l’unité de données de la couche 2.'],
  ['Couche 3 (Réseau)', 'le paquet', 'Le paquet est l’unité de données de la couche 3.'],
  ['Couche 4 (Transport)', 'le segment', 'Le segment est l’unité de données de la couche 4 (avec TCP).'],
  ['Couche 1 (Physique)', 'le bit', 'La couche physique transmet des bits.'],
]);
const TCPIP = T([
  ['La couche Accès réseau', 'La couche du modèle TCP/IP qui correspond aux couches 1 et 2 du modèle OSI'],
  ['La couche Internet', 'La couche du modèle TCP/IP où travaille le protocole IP'],
  ['La couche Transport', 'La couche du modèle TCP/IP où travaillent TCP et UDP'],
  ['La couche Application', 'La couche du modèle TCP/IP qui regroupe les couches 5, 6 et 7 du modèle OSI'],
  ['Le protocole TCP', 'Un protocole de transport avec connexion, qui vérifie que tout arrive dans l’ordre'],
  ['Le protocole UDP', 'Un protocole de transport sans connexion, rapide mais sans accusé de réception'],
]);

const PORTS = T([
  ['HTTP', 'Le port 80', 'HTTP (pages Web non chiffrées) utilise le port 80.'],
  ['HTTPS', 'Le port 443', 'HTTPS (pages Web chiffrées) utilise le port 443.'],
  ['FTP', 'Le port 21', 'FTP (transfert de fichiers) utilise le port 21 pour les commandes.'],
  ['SSH', 'Le port 22', 'SSH (connexion à distance chiffrée) utilise le port 22.'],
  ['SMTP', 'Le port 25', 'SMTP (envoi de courriels) utilise le port 25.'],
  ['DNS', 'Le port 53', 'DNS (résolution de noms) utilise le port 53.'],
  ['POP3', 'Le port 110', 'POP3 (relève du courrier) utilise le port 110.'],
  ['IMAP', 'Le port 143', 'IMAP (consultation du courrier sur le serveur) utilise le port 143.'],
]);
const PROTOCOLS = T([
  ['HTTP', 'Transférer les pages Web entre le serveur et le navigateur', null, { clash: 'http' }],
  ['HTTPS', 'Transférer les pages Web de façon chiffrée', null, { clash: 'http' }],
  ['FTP', 'Transférer des fichiers entre un client et un serveur', null, { clash: 'http' }],
  ['SMTP', 'Envoyer les courriels vers le serveur de messagerie'],
  ['POP3', 'Télécharger les courriels du serveur vers l’ordinateur', null, { clash: 'mail' }],
  ['IMAP', 'Consulter ses courriels en les laissant sur le serveur', null, { clash: 'mail' }],
  ['DNS', 'Traduire un nom de domaine en adresse IP'],
  ['DHCP', 'Attribuer automatiquement une adresse IP aux machines'],
  ['SSH', "Se connecter à distance à un ordinateur de façon chiffrée"],
]);

const OS = T([
  ["Le système d'exploitation", 'L’ensemble de programmes qui gère le matériel et sert d’intermédiaire entre l’utilisateur et la machine', null, { clash: 'core' }],
  ['Le noyau', 'Le cœur du système, qui gère le processeur, la mémoire et les périphériques', null, { clash: 'core' }],
  ['Un pilote (driver)', 'Un programme qui permet au système de communiquer avec un périphérique'],
  ['Un processus', "Un programme en cours d'exécution"],
  ["L'ordonnanceur", 'La partie du système qui décide quel processus utilise le processeur', null, { clash: 'core' }],
  ['Le système de fichiers', 'La façon dont les fichiers sont organisés sur un support, comme NTFS ou ext4'],
  ['Le multitâche', 'La capacité à faire fonctionner plusieurs programmes en même temps'],
  ['La mémoire virtuelle', "L'utilisation d'une partie du disque comme complément de la mémoire vive"],
  ['Un logiciel libre', 'Un logiciel dont le code source peut être étudié, modifié et redistribué'],
  ['Un logiciel propriétaire', "Un logiciel dont l'éditeur garde le code source et limite l'usage par une licence"],
  ["L'amorçage (boot)", 'Le chargement du système d’exploitation au démarrage de l’ordinateur'],
  ["L'interface en ligne de commande", 'Une interface où l’on tape des commandes au clavier'],
  ["L'interface graphique", 'Une interface faite de fenêtres, d’icônes et de menus utilisés à la souris'],
  ['Le gestionnaire des tâches de Windows', 'L’outil qui montre les processus en cours et permet d’en arrêter un'],
]);
const CMD = T([
  ['dir', 'Afficher le contenu du répertoire courant'],
  ['cd', 'Changer de répertoire courant'],
  ['mkdir (ou md)', 'Créer un nouveau répertoire'],
  ['rmdir (ou rd)', 'Supprimer un répertoire vide'],
  ['del', 'Supprimer un fichier'],
  ['copy', 'Copier un fichier'],
  ['ren', 'Renommer un fichier'],
  ['cls', "Effacer l'écran de la console"],
]);

const SQL = T([
  ['SELECT', 'Choisir les colonnes à afficher dans le résultat'],
  ['WHERE', 'Garder seulement les lignes qui vérifient une condition'],
  ['ORDER BY', 'Trier les lignes du résultat'],
  ['INSERT INTO', 'Ajouter une nouvelle ligne dans une table'],
  ['UPDATE', 'Modifier des valeurs dans des lignes existantes'],
  ['DELETE FROM', 'Supprimer des lignes d’une table', null, { clash: 'del' }],
  ['CREATE TABLE', 'Créer une nouvelle table'],
  ['DROP TABLE', 'Supprimer entièrement une table et son contenu', null, { clash: 'del' }],
  ['GROUP BY', 'Regrouper les lignes qui ont la même valeur pour calculer un total par groupe'],
  ['DISTINCT', 'Éliminer les doublons du résultat'],
  ['COUNT', 'Compter les lignes'],
  ['INNER JOIN', 'Associer les lignes de deux tables dont les valeurs de clé correspondent'],
]);
const RELATIONAL = T([
  ['La projection', 'Garder seulement certaines colonnes d’une relation'],
  ['La sélection (restriction)', 'Garder seulement les lignes qui vérifient une condition'],
  ['La jointure', 'Combiner deux relations grâce à un attribut commun'],
  ["L'intégrité référentielle", 'La règle qui interdit une clé étrangère sans ligne correspondante dans l’autre table'],
  ['Une relation', 'Une table du modèle relationnel'],
  ['Un n-uplet (tuple)', 'Une ligne d’une relation'],
  ['Le schéma d’une relation', 'Le nom de la relation suivi de la liste de ses attributs'],
  ['Le produit cartésien', 'Toutes les combinaisons possibles des lignes de deux tables'],
  ['Le domaine d’un attribut', 'L’ensemble des valeurs permises pour un attribut'],
  ['La redondance', 'La répétition inutile d’une même information dans la base'],
]);

const SEARCH = T([
  ['Mettre des guillemets autour des mots', 'Chercher l’expression exacte, mots dans cet ordre'],
  ['Mettre le signe « - » devant un mot', 'Exclure des résultats les pages qui contiennent un mot donné'],
  ['Utiliser l’opérateur site:', 'Limiter la recherche aux pages d’un seul site'],
  ['Utiliser l’opérateur filetype:', 'Limiter la recherche à un type de fichier, par exemple pdf'],
]);
const DOMAINS = T([
  ['.cm', 'Le domaine national du Cameroun'],
  ['.fr', 'Le domaine national de la France'],
  ['.org', 'Un domaine utilisé surtout par les organisations et associations'],
  ['.com', 'Un domaine utilisé surtout par les entreprises commerciales'],
  ['.ng', 'Le domaine national du Nigeria'],
  ['.ga', 'Le domaine national du Gabon'],
]);
const MEDIA = T([
  ['Un wiki', 'Un site dont les pages peuvent être modifiées par les visiteurs autorisés'],
  ['Un blog', 'Un site où une personne publie des articles datés, du plus récent au plus ancien'],
  ['Un podcast', 'Une émission audio ou vidéo à télécharger ou à écouter à la demande'],
  ['Une source fiable', 'Une source dont on connaît l’auteur, la date et qui cite ses propres sources'],
  ['Une infox (fake news)', 'Une fausse information diffusée pour tromper ou manipuler'],
]);

const lc = (s) => s.charAt(0).toLowerCase() + s.slice(1);
function pairs(seed, rows, fwd, back) {
  return pairQuestions(rng(seed), rows, { fwd, back });
}

export function topics() {
  const f3 = new Set(); const f5 = new Set(); const f6 = new Set(); const f7 = new Set();
  const defQ = (x) => `Que désigne « ${x.k.replace(/^(Une |Un |Les |Le |La |L')/, '')} » ?`;
  const termQ = (x) => `Quel terme désigne : ${lc(x.v)} ?`;
  return [
    topic('f3', 'le-vocabulaire-d-internet', 3002, "Internet: Le vocabulaire d'Internet",
      distinct(pairs(3002, INTERNET, defQ, termQ), f3).slice(0, 32), [3, 4]),
    topic('f3', 'les-reseaux-de-base', 3003, 'Réseaux: Notions de base sur les réseaux',
      distinct(pairs(3003, NETWORKS, (x) => `En réseau, qu'est-ce ${/^[aeiouéèê]/i.test(x.k) ? "qu'" : 'que '}${lc(x.k)} ?`, (x) => `En réseau, comment appelle-t-on ${lc(x.v)} ?`), f3).slice(0, 28), [3, 4]),
    topic('f5', 'architecture-de-l-ordinateur', 5005, "Architecture: Les composants de l'ordinateur",
      distinct(pairs(5005, ARCHI, (x) => `Dans l'architecture d'un ordinateur, que ${x.k.startsWith('Les ') ? 'désignent' : 'désigne'} ${lc(x.k)} ?`, (x) => `Dans un ordinateur, comment appelle-t-on ${lc(x.v)} ?`), f5), [5, 12]),
    topic('f6', 'notions-de-bases-de-donnees', 6004, 'Bases de données: Vocabulaire des bases de données',
      distinct(pairs(6004, DB, (x) => `En bases de données, que désigne le terme « ${x.k.replace(/^(Une |Un |Les |Le |La |L')/, '')} » ?`, (x) => `En bases de données, comment appelle-t-on ${lc(x.v)} ?`), f6), [6, 10, 11]),
    topic('f6', 'topologies-et-adressage', 6005, 'Réseaux: Topologies et services du réseau',
      distinct(pairs(6005, TOPO, (x) => `Que désigne ${lc(x.k)} ?`, (x) => `Dans un réseau, qu'est-ce qui correspond à : ${lc(x.v)} ?`), f6), [6, 10, 11]),
    topic('f6', 'les-services-d-internet', 6006, "Internet: Les services d'Internet",
      distinct(pairs(6006, SERVICES, (x) => `Que permet de faire ${lc(x.k)} ?`, (x) => `Quel service d'Internet permet ${x.v.startsWith('É') || /^[aeiouéèê]/i.test(x.v) ? "d'" : 'de '}${lc(x.v)} ?`), f6), null),
    topic('f7', 'les-modeles-osi-et-tcp-ip', 7005, 'Réseaux: Les modèles OSI et TCP/IP',
      distinct([
        ...pairs(7005, OSI, (x) => `Dans le modèle OSI, quel est le rôle de ${lc(x.k)} ?`, (x) => `Quelle couche du modèle OSI a pour rôle ${de(lc(x.v))} ?`),
        ...pairs(7015, OSI_WHERE, null, (x) => `À quelle couche du modèle OSI correspond ${x.v} ?`),
        ...pairs(7025, TCPIP, (x) => `Que désigne ${lc(x.k)} ?`, (x) => `Comment appelle-t-on ${lc(x.v)} ?`),
      ], f7), [7, 8, 9]),
    topic('f7', 'protocoles-et-ports', 7006, 'Réseaux: Protocoles et numéros de port',
      distinct([
        ...pairs(7006, PORTS, (x) => `Quel numéro de port utilise par défaut le protocole ${x.k} ?`, (x) => `Quel protocole utilise par défaut ${lc(x.v)} ?`),
        ...pairs(7016, PROTOCOLS, (x) => `À quoi sert le protocole ${x.k} ?`, (x) => `Quel protocole permet ${de(lc(x.v))} ?`),
      ], f7), [7, 8, 9]),
    topic('f7', 'les-systemes-d-exploitation', 7007, "Systèmes d'exploitation: Rôles, notions et commandes",
      distinct([
        ...pairs(7007, OS, (x) => `Que désigne ${lc(x.k)} ?`, (x) => `Comment appelle-t-on ${lc(x.v)} ?`),
        ...pairs(7017, CMD, (x) => `Dans l'invite de commandes de Windows, que fait la commande ${x.k} ?`, (x) => `Dans l'invite de commandes de Windows, quelle commande permet ${de(lc(x.v))} ?`),
      ], f7), [7, 8, 9]),
    topic('f8', 'le-modele-relationnel-et-les-commandes-sql', 8005, 'Bases de données: Commandes SQL et algèbre relationnelle',
      distinct([
        ...pairs(8005, SQL, (x) => `En SQL, à quoi sert ${x.k} ?`, (x) => `Quel mot-clé SQL permet ${de(lc(x.v))} ?`),
        ...pairs(8015, RELATIONAL, (x) => `Dans le modèle relationnel, que désigne ${lc(x.k)} ?`, (x) => `Dans le modèle relationnel, comment appelle-t-on : ${lc(x.v)} ?`),
      ], f7), [8, 9]),
    topic('f7', 'rechercher-et-evaluer-l-information', 7008, "Internet: Rechercher et évaluer l'information",
      distinct([
        ...pairs(7008, SEARCH, (x) => `Dans un moteur de recherche comme Google, à quoi sert ${de(lc(x.k))} ?`, (x) => `Dans un moteur de recherche comme Google, que faut-il faire pour ${lc(x.v)} ?`),
        ...pairs(7018, DOMAINS, (x) => `Que signale l'extension de nom de domaine ${x.k} ?`, (x) => `Quelle extension de nom de domaine est ${lc(x.v)} ?`),
        ...pairs(7028, MEDIA, (x) => `Que désigne ${lc(x.k)} ?`, (x) => `Comment appelle-t-on ${lc(x.v)} ?`),
      ], f7), null),
  ];
}
