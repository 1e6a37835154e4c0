// Informatique, Sixième and Cinquième: reviewed fact tables (peripherals,
// hardware and software, keyboard keys, shortcuts, file types, word-processing
// commands) turned into questions, and file paths computed from folder trees.
import { rng, shuffle, choices, collect, distinct, topic, pairQuestions, pick, int, de, deArt } from './_lib.mjs';

export const subject = 'Informatique';

// --- Peripherals: n = name, g = group (in = entrée, out = sortie, mem = stockage), role = what it is for.
const DEVICES = [
  { n: 'Le clavier', g: 'in', role: 'saisir des lettres, des chiffres et des commandes' },
  { n: 'La souris', g: 'in', role: "déplacer le pointeur à l'écran et cliquer", clash: 'point' },
  { n: 'Le scanner', g: 'in', role: 'numériser une photo ou une page imprimée' },
  { n: 'Le microphone', g: 'in', role: 'capter la voix pour l’enregistrer', avoid: ['La webcam'] },
  { n: 'La webcam', g: 'in', role: 'filmer l’utilisateur pendant une visioconférence' },
  { n: 'Le lecteur de codes-barres', g: 'in', role: 'lire les codes-barres des articles à la caisse' },
  { n: 'Le pavé tactile', g: 'in', role: "remplacer la souris sur un ordinateur portable", clash: 'point' },
  { n: "L'écran", g: 'out', role: 'afficher le texte, les images et les vidéos', clash: 'display' },
  { n: "L'imprimante", g: 'out', role: 'reproduire un document sur du papier' },
  { n: 'Les haut-parleurs', g: 'out', role: 'diffuser le son pour toute la salle' },
  { n: 'Les écouteurs', g: 'out', role: 'écouter le son sans déranger ses voisins' },
  { n: 'Le vidéoprojecteur', g: 'out', role: "montrer l'image de l'ordinateur en grand sur un mur", clash: 'display' },
  { n: 'La clé USB', g: 'mem', role: "transporter des fichiers d'un ordinateur à un autre", clash: 'mem' },
  { n: 'Le disque dur externe', g: 'mem', role: 'sauvegarder une grande quantité de fichiers hors de l’ordinateur', clash: 'mem' },
  { n: 'La carte mémoire SD', g: 'mem', role: "stocker les photos d'un appareil photo numérique", clash: 'mem' },
];
const GROUP_WORD = {
  in: "Un périphérique d'entrée", out: 'Un périphérique de sortie', mem: 'Un support de stockage', soft: 'Un logiciel',
};
const GROUP_EXPL = {
  in: "il fait entrer des informations dans l'ordinateur",
  out: "il fait sortir des informations de l'ordinateur vers l'utilisateur",
  mem: 'il conserve des fichiers',
};
const low = (s) => s.charAt(0).toLowerCase() + s.slice(1);

function devices(taken) {
  const r = rng(1001);
  const qs = [];
  // Group of each pure input or output device.
  for (const d of DEVICES.filter((x) => x.g !== 'mem')) {
    qs.push({
      question: `Dans quelle catégorie range-t-on ${low(d.n)} ?`,
      answers: choices(GROUP_WORD[d.g], shuffle(r, ['in', 'out', 'mem', 'soft'].filter((g) => g !== d.g)).map((g) => GROUP_WORD[g])),
      explanation: `${d.n} ${d.n.startsWith('Les ') ? 'servent' : 'sert'} à ${d.role} : c'est ${low(GROUP_WORD[d.g])}, car ${GROUP_EXPL[d.g].replace(/^il /, 'l\'appareil ')}.`,
    });
  }
  // Role -> device, device -> role.
  const rows = DEVICES.filter((d) => !d.avoid).map((d) => ({ k: d.n, v: `À ${d.role}`, e: `${d.n} ${d.n.startsWith('Les ') ? 'servent' : 'sert'} à ${d.role}.`, d, clash: d.clash }));
  qs.push(...pairQuestions(r, rows, {
    fwd: (x) => `À quoi ${x.k.startsWith('Les ') ? 'servent' : 'sert'} ${low(x.k)} ?`,
    back: (x) => `Quel appareil permet ${de(x.d.role)} ?`,
  }));
  // Odd one out: three devices of one group and one of another.
  for (const [g, h] of [['in', 'out'], ['out', 'in'], ['in', 'mem'], ['out', 'mem']]) {
    const same = shuffle(r, DEVICES.filter((x) => x.g === g)).slice(0, 1);
    for (const odd of DEVICES.filter((x) => x.g === h).slice(0, 2)) {
      qs.push({
        question: `Lequel de ces éléments n'est pas ${low(GROUP_WORD[g])} : ${low(odd.n)}, ${DEVICES.filter((x) => x.g === g).slice(0, 3).map((x) => low(x.n)).join(', ')} ?`,
        answers: choices(odd.n, DEVICES.filter((x) => x.g === g).slice(0, 3).map((x) => x.n)),
        explanation: `${odd.n} est ${low(GROUP_WORD[h])} ; les autres sont des ${g === 'in' ? "périphériques d'entrée" : 'périphériques de sortie'}.`,
      });
      void same;
    }
  }
  return distinct(qs, taken).slice(0, 40);
}

// --- Hardware or software, and kinds of software.
const THINGS = [
  ['Le processeur', 'hw'], ['La carte mère', 'hw'], ['La mémoire vive (RAM)', 'hw'], ['Le disque dur', 'hw'],
  ["L'alimentation électrique de l'unité centrale", 'hw'], ['Le clavier', 'hw'], ["L'imprimante", 'hw'], ['Le ventilateur de l’unité centrale', 'hw'],
  ['Windows', 'sw'], ['Microsoft Word', 'sw'], ['Paint', 'sw'], ['Le navigateur Mozilla Firefox', 'sw'],
  ['Un antivirus', 'sw'], ['Linux', 'sw'], ['Microsoft Excel', 'sw'], ['Le lecteur multimédia VLC', 'sw'],
];
const SOFT_KINDS = [
  { k: 'Windows', v: "Un système d'exploitation" },
  { k: 'Microsoft Word', v: 'Un traitement de texte' },
  { k: 'Microsoft Excel', v: 'Un tableur' },
  { k: 'Microsoft PowerPoint', v: 'Un logiciel de présentation' },
  { k: 'Paint', v: 'Un logiciel de dessin' },
  { k: 'Google Chrome', v: 'Un navigateur Web' },
  { k: 'VLC', v: 'Un lecteur multimédia' },
  { k: 'Microsoft Defender', v: 'Un antivirus' },
];
function hardSoft(taken) {
  const r = rng(1002);
  const qs = [];
  for (const [n, g] of THINGS) {
    qs.push({
      question: `${n} : est-ce un matériel ou un logiciel ?`,
      answers: g === 'hw' ? ['Un matériel', 'Un logiciel'] : ['Un logiciel', 'Un matériel'],
      explanation: g === 'hw' ? `${n} est un élément physique que l'on peut toucher : c'est du matériel.` : `${n} est un programme : on ne peut pas le toucher, c'est un logiciel.`,
    });
  }
  qs.push(...pairQuestions(r, SOFT_KINDS.map((x) => ({ ...x, e: `${x.k} est ${low(x.v)}.` })), {
    fwd: (x) => `Quel type de logiciel est ${x.k} ?`,
    back: (x) => `Parmi ces logiciels, lequel est ${low(x.v)} ?`,
  }));
  return distinct(qs, taken);
}

// --- Keyboard keys (key -> role).
const KEYS = [
  { k: 'Entrée', v: 'Valider une commande ou aller à la ligne' },
  { k: 'Retour arrière', v: 'Effacer le caractère à gauche du curseur' },
  { k: 'Suppr', v: 'Effacer le caractère à droite du curseur' },
  { k: 'Verr. Maj', v: 'Écrire tout en majuscules sans maintenir de touche' },
  { k: 'Barre d’espace', v: 'Insérer un espace entre deux mots' },
  { k: 'Tab', v: 'Faire un retrait ou passer à la zone suivante' },
  { k: 'Échap', v: "Annuler ou quitter l'action en cours" },
  { k: 'Alt Gr', v: 'Taper le troisième caractère d’une touche, comme @' },
  { k: 'Impr. écran', v: "Copier l'image de l'écran" },
  { k: 'Début (ou Origine)', v: 'Placer le curseur au début de la ligne' },
  { k: 'Fin', v: 'Placer le curseur à la fin de la ligne' },
  { k: 'Verr. Num', v: 'Activer ou désactiver les chiffres du pavé numérique' },
];
function keyboard(taken) {
  const r = rng(1003);
  const qs = pairQuestions(r, KEYS.map((x) => ({ ...x, e: `La touche ${x.k} sert à ${low(x.v)}.` })), {
    fwd: (x) => `À quoi sert la touche ${x.k} du clavier ?`,
    back: (x) => `Quelle touche du clavier permet ${de(low(x.v))} ?`,
  });
  return distinct(qs, taken);
}

// --- Inside the system unit.
const PARTS = [
  { k: 'Le processeur', v: 'Exécuter les instructions des programmes et faire les calculs' },
  { k: 'La mémoire vive (RAM)', v: 'Garder les programmes et les données en cours d’utilisation' },
  { k: 'Le disque dur', v: "Conserver les fichiers même quand l'ordinateur est éteint" },
  { k: 'La carte mère', v: "Relier entre eux tous les composants de l'ordinateur" },
  { k: "Le bloc d'alimentation", v: 'Fournir le courant électrique aux composants' },
  { k: 'Le ventilateur', v: 'Refroidir les composants qui chauffent' },
  { k: 'La carte graphique', v: "Produire l'image envoyée à l'écran" },
];
function parts(taken) {
  const r = rng(1004);
  return distinct(pairQuestions(r, PARTS.map((x) => ({ ...x, e: `Dans l'unité centrale, ${low(x.k)} sert à ${low(x.v)}.` })), {
    fwd: (x) => `Quel est le rôle ${deArt(x.k)} dans l'unité centrale ?`,
    back: (x) => `Quel composant de l'unité centrale sert à ${low(x.v)} ?`,
  }), taken);
}

// --- Cinquième: keyboard shortcuts of Windows and of Word in French.
const SHORTCUTS = [
  { k: 'Ctrl + X', v: 'Couper la sélection' },
  { k: 'Ctrl + Y', v: "Rétablir l'action annulée" },
  { k: 'Ctrl + P', v: 'Imprimer le document' },
  { k: 'Ctrl + O', v: 'Ouvrir un document existant' },
  { k: 'Ctrl + N', v: 'Créer un nouveau document' },
  { k: 'Ctrl + C', v: 'Copier la sélection', noBack: true },
  { k: 'Ctrl + V', v: 'Coller le contenu copié ou coupé', noBack: true },
  { k: 'Ctrl + Z', v: 'Annuler la dernière action', noBack: true },
  { k: 'Ctrl + S', v: 'Enregistrer le document', noBack: true },
  { k: 'Alt + F4', v: 'Fermer la fenêtre active' },
  { k: 'Alt + Tab', v: "Passer d'une fenêtre ouverte à une autre" },
  { k: 'Windows + E', v: "Ouvrir l'Explorateur de fichiers" },
  { k: 'Windows + D', v: 'Afficher le bureau' },
  { k: 'Windows + L', v: 'Verrouiller la session' },
  { k: 'F2', v: "Renommer le fichier sélectionné dans l'Explorateur" },
];
const WORD_SHORTCUTS = [
  { k: 'Ctrl + G', v: 'Mettre le texte sélectionné en gras' },
  { k: 'Ctrl + I', v: 'Mettre le texte sélectionné en italique' },
  { k: 'Ctrl + U', v: 'Souligner le texte sélectionné' },
  { k: 'Ctrl + E', v: 'Centrer le paragraphe' },
  { k: 'Ctrl + J', v: 'Justifier le paragraphe' },
  { k: 'Ctrl + H', v: 'Rechercher un mot et le remplacer par un autre' },
];
function shortcuts(taken) {
  const r = rng(2001);
  const a = pairQuestions(r, SHORTCUTS.map((x) => ({ ...x, e: `Sous Windows, ${x.k} permet ${de(low(x.v))}.` })), {
    fwd: (x) => `Sous Windows, à quoi sert le raccourci ${x.k} ?`,
    back: (x) => `Quel raccourci clavier permet ${de(low(x.v))} sous Windows ?`,
  });
  const b = pairQuestions(r, WORD_SHORTCUTS.map((x) => ({ ...x, e: `Dans Word en français, ${x.k} permet ${de(low(x.v))}.` })), {
    fwd: (x) => `Dans Word en français, que fait le raccourci ${x.k} ?`,
    back: (x) => `Dans Word en français, quel raccourci permet ${de(low(x.v))} ?`,
  });
  return distinct([...a, ...b], taken);
}

// --- File types (extension -> kind of content). Each kind once, so the reverse question has one answer.
const EXTENSIONS = [
  { k: '.docx', v: 'Un document de traitement de texte (Word)' },
  { k: '.xlsx', v: 'Un classeur de tableur (Excel)' },
  { k: '.pptx', v: 'Une présentation (PowerPoint)' },
  { k: '.jpg', v: 'Une photo (image)' },
  { k: '.mp3', v: 'Un morceau de musique (son)', clash: 'media' },
  { k: '.mp4', v: 'Une vidéo', clash: 'media' },
  { k: '.pdf', v: 'Un document PDF, à lire ou à imprimer tel quel' },
  { k: '.txt', v: 'Un texte brut, sans mise en forme' },
  { k: '.exe', v: 'Un programme à exécuter' },
  { k: '.zip', v: 'Une archive compressée contenant d’autres fichiers' },
];
function extensions(taken) {
  const r = rng(2007);
  return distinct(pairQuestions(r, EXTENSIONS.map((x) => ({ ...x, e: `L'extension ${x.k} désigne ${low(x.v)}.` })), {
    fwd: (x) => `Que contient en général un fichier dont l'extension est ${x.k} ?`,
    back: (x) => `Quelle extension porte en général ce type de fichier : ${low(x.v)} ?`,
  }), taken);
}

// --- Word-processing commands (command -> effect).
const COMMANDS = [
  { k: 'Police', v: "Changer la forme des caractères (par exemple Arial ou Times New Roman)" },
  { k: 'Taille de police', v: 'Agrandir ou réduire les caractères' },
  { k: 'Couleur de police', v: 'Changer la couleur des lettres' },
  { k: 'Surlignage', v: 'Colorer le fond derrière des mots, comme un surligneur' },
  { k: 'Puces', v: 'Présenter une liste avec un symbole devant chaque élément' },
  { k: 'Numérotation', v: 'Numéroter automatiquement les éléments d’une liste' },
  { k: 'Interligne', v: 'Régler l’espace entre les lignes d’un paragraphe' },
  { k: 'Retrait', v: 'Décaler un paragraphe par rapport à la marge' },
  { k: 'Lettrine', v: 'Agrandir la première lettre d’un paragraphe sur plusieurs lignes' },
  { k: 'En-tête', v: 'Écrire un texte répété en haut de chaque page' },
  { k: 'Pied de page', v: 'Écrire un texte répété en bas de chaque page' },
  { k: 'Orientation Paysage', v: 'Mettre la page dans le sens de la largeur' },
  { k: 'Marges', v: 'Régler les espaces blancs autour du texte sur la page' },
  { k: 'Saut de page', v: 'Commencer la suite du texte sur une nouvelle page' },
  { k: 'Insérer un tableau', v: 'Ranger des informations en lignes et en colonnes' },
  { k: 'Aperçu avant impression', v: 'Voir le document tel qu’il sera imprimé' },
];
function commands(taken) {
  const r = rng(2003);
  return distinct(pairQuestions(r, COMMANDS.map((x) => ({ ...x, e: `Dans un traitement de texte, la commande « ${x.k} » permet ${de(low(x.v))}.` })), {
    fwd: (x) => `Dans un traitement de texte, à quoi sert la commande « ${x.k} » ?`,
    back: (x) => `Dans un traitement de texte, quelle commande permet ${de(low(x.v))} ?`,
  }), taken);
}

// --- Kinds of software (Cinquième: the full list, both ways).
const KINDS5 = [
  { k: 'Microsoft Word', v: 'Rédiger et mettre en forme une lettre', clash: 'text' },
  { k: 'Microsoft Excel', v: 'Faire des calculs dans un tableau de nombres', clash: 'calc' },
  { k: 'Microsoft PowerPoint', v: 'Préparer des diapositives pour un exposé' },
  { k: 'Paint', v: 'Faire un dessin simple' },
  { k: 'Mozilla Firefox', v: 'Consulter des pages Web', clash: 'media' },
  { k: 'VLC', v: 'Regarder une vidéo ou écouter de la musique', clash: 'media' },
  { k: 'Microsoft Defender', v: 'Détecter et supprimer les virus' },
  { k: "L'Explorateur de fichiers", v: 'Parcourir et ranger les dossiers et les fichiers' },
  { k: 'La Calculatrice de Windows', v: 'Faire une opération rapide sur deux nombres', clash: 'calc' },
  { k: 'Le Bloc-notes', v: 'Écrire un texte brut, sans mise en forme', clash: 'text' },
];
function kinds(taken) {
  const r = rng(2004);
  const qs = pairQuestions(r, KINDS5.map((x) => ({ ...x, e: `${x.k} permet ${de(low(x.v))}.` })), {
    fwd: (x) => `Que permet de faire le logiciel ${x.k.replace(/^L'/, '').replace(/^La |^Le /, '')} ?`,
    back: (x) => `Quel logiciel utiliser pour ${low(x.v)} ?`,
  });
  return distinct(qs, taken);
}

// --- Cinquième: file paths in a folder tree (computed).
const DRIVES = ['C:', 'D:', 'E:'];
const FOLDERS = ['Documents', 'Eleve', 'Cours', 'Maths', 'Histoire', 'Photos', 'Musique', 'Devoirs', 'Anglais', 'SVT', '2024', 'Projets'];
const FILES = ['devoir.docx', 'notes.xlsx', 'expose.pptx', 'carte.jpg', 'chanson.mp3', 'lettre.docx', 'budget.xlsx', 'resume.txt', 'photo.png', 'cours.pdf'];
function makePath(r) {
  const depth = int(r, 1, 3);
  const folders = shuffle(r, FOLDERS).slice(0, depth);
  return { drive: pick(r, DRIVES), folders, file: pick(r, FILES) };
}
const joinPath = (p) => [p.drive, ...p.folders, p.file].join('\\');
function paths(taken) {
  return collect(25, 2002, (r, i) => {
    const p = makePath(r);
    const kind = i % 3;
    const desc = `Le fichier ${p.file} est rangé ${p.folders.length === 1 ? `dans le dossier ${p.folders[0]}` : `dans le dossier ${p.folders.at(-1)}, lui-même dans ${p.folders.slice(0, -1).reverse().map((f) => `le dossier ${f}`).join(', lui-même dans ')}`}, sur le lecteur ${p.drive}`;
    if (kind === 0) {
      const right = joinPath(p);
      return {
        question: `${desc}. Quel est son chemin d'accès ?`,
        answers: choices(right, [
          [p.drive, ...[...p.folders].reverse(), p.file].join('\\'),
          [p.drive, ...p.folders, p.file].join('/').replace(':/', ':'),
          [p.file, ...[...p.folders].reverse(), p.drive].join('\\'),
          [p.drive, ...p.folders].join('\\'),
        ]),
        explanation: `On part du lecteur, on descend de dossier en dossier en les séparant par « \\ », et on finit par le nom du fichier : ${right}.`,
        check: { op: 'path', drive: p.drive, folders: p.folders, file: p.file },
      };
    }
    const full = joinPath(p);
    if (kind === 1) {
      const parent = p.folders.at(-1);
      return {
        question: `Dans le chemin ${full}, quel est le dossier qui contient directement le fichier ?`,
        answers: choices(parent, [p.folders[0] !== parent ? p.folders[0] : p.drive, p.drive, p.file.split('.')[0], ...FOLDERS.filter((f) => !p.folders.includes(f))]),
        explanation: `Le dossier qui contient directement le fichier est le dernier nommé avant lui : ${parent}.`,
        check: { op: 'parent', path: full },
      };
    }
    const depth = p.folders.length;
    return {
      question: `Le chemin d'accès d'un fichier est ${full}. Combien de dossiers faut-il ouvrir depuis le lecteur ${p.drive} pour l'atteindre ?`,
      answers: choices(String(depth), [String(depth + 1), String(depth + 2), String(depth === 1 ? 3 : depth - 1)]),
      explanation: `Entre le lecteur et le nom du fichier, le chemin nomme ${depth} dossier${depth > 1 ? 's' : ''} : ${p.folders.join(', ')}.`,
      check: { op: 'depth', path: full },
    };
  }, taken);
}

// --- Sixième: a file's name, its extension and the program that opens it (computed from the name).
const OPENS = { docx: 'Microsoft Word', xlsx: 'Microsoft Excel', pptx: 'Microsoft PowerPoint', mp3: 'VLC', mp4: 'VLC', bmp: 'Paint' };
const BASES = ['devoir', 'recette', 'chanson', 'expose', 'notes', 'lettre', 'rapport', 'dessin', 'budget', 'poeme', 'emploi-du-temps', 'carte', 'video-fete', 'resume'];
function fileNames(taken) {
  return collect(24, 1009, (r, i) => {
    const ext = pick(r, Object.keys(OPENS));
    const base = pick(r, BASES);
    const name = `${base}.${ext}`;
    if (i % 2 === 0) {
      const right = OPENS[ext];
      const wrong = shuffle(r, [...new Set(Object.values(OPENS))].filter((x) => x !== right && !(ext === 'bmp' && x === 'VLC')));
      return {
        question: `Avec quel logiciel ouvre-t-on en général le fichier « ${name} » ?`,
        answers: choices(right, wrong),
        explanation: `L'extension .${ext} indique ${{ docx: 'un document Word', xlsx: 'un classeur Excel', pptx: 'une présentation PowerPoint', mp3: 'un fichier son', mp4: 'une vidéo', bmp: 'une image en points' }[ext]} : on l'ouvre avec ${right}.`,
        check: { op: 'opens', name },
      };
    }
    return {
      question: `Quelle est l'extension du fichier « ${name} » ?`,
      answers: choices(`.${ext}`, [base, name, `.${pick(r, Object.keys(OPENS).filter((x) => x !== ext))}`]),
      explanation: `L'extension est la partie du nom placée après le dernier point : .${ext}.`,
      check: { op: 'ext', name },
    };
  }, taken);
}

export function solve(c) {
  if (c.op === 'ext') return c.name.slice(c.name.lastIndexOf('.'));
  if (c.op === 'opens') {
    const e = c.name.split('.').pop();
    if (e === 'docx') return 'Microsoft Word';
    if (e === 'xlsx') return 'Microsoft Excel';
    if (e === 'pptx') return 'Microsoft PowerPoint';
    if (e === 'bmp') return 'Paint';
    if (e === 'mp3' || e === 'mp4') return 'VLC';
  }
  if (c.op === 'path') return `${c.drive}\\${c.folders.map((f) => `${f}\\`).join('')}${c.file}`;
  const parts = c.path.split('\\');
  if (c.op === 'parent') return parts[parts.length - 2];
  if (c.op === 'depth') return String(parts.length - 2);
  throw new Error(`unknown check ${c.op}`);
}

export function topics() {
  const f1 = new Set();
  const f2 = new Set();
  return [
    topic('f1', 'peripheriques-d-entree-et-de-sortie', 1001, "Matériel: Périphériques d'entrée, de sortie et de stockage", devices(f1)),
    topic('f1', 'materiel-et-logiciel', 1002, 'Matériel: Matériel et logiciel', hardSoft(f1)),
    topic('f1', 'les-touches-du-clavier', 1003, 'Environnement de travail: Les touches du clavier', keyboard(f1)),
    topic('f1', 'les-composants-de-l-unite-centrale', 1004, "Matériel: Les composants de l'unité centrale", parts(f1)),
    topic('f1', 'noms-et-extensions-de-fichiers', 1009, 'Fichiers: Noms et extensions de fichiers', fileNames(f1)),
    topic('f2', 'les-raccourcis-clavier', 2001, 'Environnement de travail: Les raccourcis clavier', shortcuts(f2)),
    topic('f2', 'chemins-d-acces', 2002, "Fichiers: Le chemin d'accès d'un fichier", paths(f2)),
    topic('f2', 'mise-en-forme-et-mise-en-page', 2003, 'Traitement de texte: Mise en forme et mise en page', commands(f2)),
    topic('f2', 'les-types-de-logiciels', 2004, 'Logiciels: Les types de logiciels', kinds(f2)),
    topic('f2', 'les-types-de-fichiers', 2005, 'Fichiers: Les extensions et les types de fichiers', extensions(f2)),
  ];
}
