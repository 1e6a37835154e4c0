// Informatique: IPv4 addressing (classes, masks, network and broadcast
// addresses, number of hosts). The generator works on 32-bit integers; solve()
// works octet by octet on the dotted text and on bit strings.
import { int, pick, shuffle, choices, collect, topic } from './_lib.mjs';

export const subject = 'Informatique';

const dot = (n) => [24, 16, 8, 0].map((s) => (n >>> s) & 255).join('.');
const maskOf = (p) => (p === 0 ? 0 : (0xffffffff << (32 - p)) >>> 0);
import { number as fr } from '../kit/french.mjs';
const CLASS_OF = (o) => (o < 128 ? 'A' : o < 192 ? 'B' : 'C');
const DEFAULT_MASK = { A: '255.0.0.0', B: '255.255.0.0', C: '255.255.255.0' };

function randomIp(r, cls) {
  const first = cls === 'A' ? (r() < 0.3 ? 10 : int(r, 1, 126)) : cls === 'B' ? int(r, 128, 191) : int(r, 192, 223);
  return [first, int(r, 0, 255), int(r, 0, 255), int(r, 1, 254)];
}
/** True when the address is the network or the broadcast address of its /p subnet (not a machine). */
const isEdge = (p) => (n) => { const host = (n & ~maskOf(p)) >>> 0; return host === 0 || host === (~maskOf(p) >>> 0); };
const toInt = (o) => ((o[0] << 24) | (o[1] << 16) | (o[2] << 8) | o[3]) >>> 0;

const Q = {
  cls(r) {
    const c = pick(r, ['A', 'B', 'C']);
    const ip = randomIp(r, c).join('.');
    return {
      question: `À quelle classe appartient l'adresse IPv4 ${ip} ?`,
      answers: choices(`Classe ${c}`, shuffle(r, ['A', 'B', 'C', 'D'].filter((x) => x !== c)).map((x) => `Classe ${x}`)),
      explanation: `Le premier octet vaut ${ip.split('.')[0]} : classe A de 1 à 126, classe B de 128 à 191, classe C de 192 à 223.`,
      check: { op: 'class', ip },
    };
  },
  defMask(r) {
    const c = pick(r, ['A', 'B', 'C']);
    const ip = randomIp(r, c).join('.');
    return {
      question: `Quel est le masque par défaut de l'adresse ${ip} ?`,
      answers: choices(DEFAULT_MASK[c], [...Object.values(DEFAULT_MASK).filter((m) => m !== DEFAULT_MASK[c]), '255.255.255.255']),
      explanation: `${ip} est de classe ${c} (premier octet ${ip.split('.')[0]}) ; le masque par défaut de cette classe est ${DEFAULT_MASK[c]} (/${{ A: 8, B: 16, C: 24 }[c]}).`,
      check: { op: 'defmask', ip },
    };
  },
  cidrToMask(r) {
    const p = int(r, 9, 30);
    const m = dot(maskOf(p));
    return {
      question: `Quel masque de sous-réseau correspond à la notation /${p} ?`,
      answers: choices(m, [dot(maskOf(p - 1)), dot(maskOf(p + 1)), dot(maskOf(p - 8 > 0 ? p - 8 : p + 8))]),
      explanation: `/${p} signifie ${p} bits à 1 suivis de ${32 - p} bits à 0 : ${m}.`,
      check: { op: 'mask', p },
    };
  },
  maskToCidr(r) {
    const p = int(r, 9, 30);
    const m = dot(maskOf(p));
    return {
      question: `Combien de bits à 1 contient le masque ${m} (notation /n) ?`,
      answers: choices(`/${p}`, [`/${p - 1}`, `/${p + 1}`, `/${32 - p}`].filter((x) => x !== `/${p}`)),
      explanation: `On compte les bits à 1 de chaque octet (255 = 8 bits) : ${m.split('.').map((o) => (Number(o).toString(2).match(/1/g) ?? []).length).join(' + ')} = ${p}.`,
      check: { op: 'cidr', mask: m },
    };
  },
  hosts(r) {
    const p = int(r, 16, 30);
    const h = 2 ** (32 - p) - 2;
    return {
      question: `Combien d'adresses de machines (hôtes) peut-on utiliser dans un réseau /${p} ?`,
      answers: choices(fr(h), [fr(h + 2), fr(2 ** (32 - p) - 1), fr(2 ** (p - 16) > 1 ? 2 ** (p - 16) : h * 2), fr(32 - p)]),
      explanation: `Il reste ${32 - p} bits pour les hôtes : 2<sup>${32 - p}</sup> − 2 = ${fr(h)} (on retire l'adresse du réseau et l'adresse de diffusion).`,
      check: { op: 'hosts', p },
    };
  },
  network(r) {
    const p = pick(r, [8, 16, 24, int(r, 17, 30), int(r, 20, 29)]);
    const o = randomIp(r, p < 16 ? 'A' : pick(r, ['B', 'C']));
    const ip = toInt(o);
    const net = (ip & maskOf(p)) >>> 0;
    const bc = (net | (~maskOf(p) >>> 0)) >>> 0;
    if (ip === net || ip === bc) return null;
    const askBc = r() < 0.4;
    const right = askBc ? dot(bc) : dot(net);
    return {
      question: `Quelle est l'adresse ${askBc ? 'de diffusion (broadcast)' : 'du réseau'} de la machine ${dot(ip)}/${p} ?`,
      answers: choices(right, [askBc ? dot(net) : dot(bc), dot(ip), dot((net & maskOf(Math.max(8, p - 8))) >>> 0), dot(((net | (~maskOf(Math.min(30, p + 4)) >>> 0)) >>> 0))]),
      explanation: askBc
        ? `On garde les ${p} bits du réseau et on met à 1 les ${32 - p} bits d'hôte : ${dot(bc)}.`
        : `ET logique entre l'adresse et le masque ${dot(maskOf(p))} : les ${32 - p} bits d'hôte passent à 0, d'où ${dot(net)}.`,
      check: { op: askBc ? 'broadcast' : 'network', ip: dot(ip), p },
    };
  },
  range(r) {
    const p = int(r, 24, 29);
    const ip = toInt(randomIp(r, 'C'));
    const net = (ip & maskOf(p)) >>> 0;
    const bc = (net | (~maskOf(p) >>> 0)) >>> 0;
    const last = r() < 0.5;
    return {
      question: `Quelle est la ${last ? 'dernière' : 'première'} adresse d'hôte utilisable du réseau ${dot(net)}/${p} ?`,
      answers: choices(dot(last ? bc - 1 : net + 1), [dot(last ? bc : net), dot(last ? net + 1 : bc - 1), dot(last ? bc + 1 : net + 2)]),
      explanation: `Adresse du réseau ${dot(net)}, adresse de diffusion ${dot(bc)} : les hôtes vont de ${dot(net + 1)} à ${dot(bc - 1)}.`,
      check: { op: last ? 'last' : 'first', net: dot(net), p },
    };
  },
  same(r) {
    const p = pick(r, [24, 25, 26, 27, 28, 16]);
    const a = toInt(randomIp(r, p === 16 ? 'B' : 'C'));
    const size = 2 ** (32 - p);
    const delta = pick(r, [int(r, 1, Math.min(200, size - 1)), size, int(r, 1, 100)]);
    let b = (a + (r() < 0.5 ? delta : -delta)) >>> 0;
    if ((b >>> 24) > 223 || (b >>> 24) !== (a >>> 24)) b = (a - delta) >>> 0;
    if ([a, b].some(isEdge(p))) return null;
    const same = ((a & maskOf(p)) >>> 0) === ((b & maskOf(p)) >>> 0);
    return {
      question: `Les machines ${dot(a)}/${p} et ${dot(b)}/${p} sont-elles dans le même réseau ?`,
      answers: same ? ['Oui', 'Non'] : ['Non', 'Oui'],
      explanation: `Adresses réseau : ${dot((a & maskOf(p)) >>> 0)} et ${dot((b & maskOf(p)) >>> 0)} ; ${same ? 'elles sont égales' : 'elles diffèrent'}.`,
      check: { op: 'same', a: dot(a), b: dot(b), p },
    };
  },
  valid(r) {
    const good = randomIp(r, pick(r, ['A', 'B', 'C']));
    const bad1 = [...good]; bad1[int(r, 1, 3)] = int(r, 256, 399);
    const bad2 = [...good.slice(0, 3)];
    const bad4 = [...good]; bad4[0] = int(r, 300, 999);
    return {
      question: `Laquelle de ces adresses IPv4 est valide : ${shuffle(r, [good, bad1, bad2, bad4].map((x) => x.join('.'))).join(' ; ')} ?`,
      answers: choices(good.join('.'), shuffle(r, [bad1.join('.'), bad2.join('.'), bad4.join('.')])),
      explanation: 'Une adresse IPv4 compte 4 octets séparés par des points, chacun compris entre 0 et 255.',
      check: { op: 'valid', list: [bad1.join('.'), bad2.join('.'), bad4.join('.'), good.join('.')] },
    };
  },
  privateIp(r) {
    const priv = pick(r, [`10.${int(r, 0, 255)}.${int(r, 0, 255)}.${int(r, 1, 254)}`, `172.${int(r, 16, 31)}.${int(r, 0, 255)}.${int(r, 1, 254)}`, `192.168.${int(r, 0, 255)}.${int(r, 1, 254)}`]);
    const pub = [`${pick(r, [8, 41, 102, 154, 196])}.${int(r, 0, 255)}.${int(r, 0, 255)}.${int(r, 1, 254)}`, `172.${int(r, 32, 60)}.${int(r, 0, 255)}.${int(r, 1, 254)}`, `192.${pick(r, [36, 100, 169, 170])}.${int(r, 0, 255)}.${int(r, 1, 254)}`];
    return {
      question: `Laquelle de ces adresses est une adresse privée, utilisable seulement dans un réseau local : ${shuffle(r, [priv, ...pub]).join(' ; ')} ?`,
      answers: choices(priv, pub),
      explanation: 'Les plages privées sont 10.0.0.0/8, 172.16.0.0 à 172.31.255.255 (/12) et 192.168.0.0/16.',
      check: { op: 'private', list: [priv, ...pub] },
    };
  },
};

export function solve(c) {
  const oct = (s) => s.split('.').map(Number);
  const bits = (s) => oct(s).map((o) => o.toString(2).padStart(8, '0')).join('');
  const unbits = (b) => [0, 8, 16, 24].map((i) => parseInt(b.slice(i, i + 8), 2)).join('.');
  const prefixMask = (p) => unbits('1'.repeat(p) + '0'.repeat(32 - p));
  const net = (ip, p) => unbits(bits(ip).slice(0, p) + '0'.repeat(32 - p));
  const bc = (ip, p) => unbits(bits(ip).slice(0, p) + '1'.repeat(32 - p));
  const add = (ip, k) => { const b = bits(ip); return unbits((parseInt(b, 2) + k).toString(2).padStart(32, '0')); };
  const first = oct(c.ip ?? '0.0.0.0')[0];
  const cls = first >= 1 && first <= 126 ? 'A' : first >= 128 && first <= 191 ? 'B' : first >= 192 && first <= 223 ? 'C' : '?';
  switch (c.op) {
    case 'class': return `Classe ${cls}`;
    case 'defmask': return prefixMask({ A: 8, B: 16, C: 24 }[cls]);
    case 'mask': return prefixMask(c.p);
    case 'cidr': return `/${bits(c.mask).split('').filter((b) => b === '1').length}`;
    case 'hosts': { let n = 1; for (let i = 0; i < 32 - c.p; i++) n *= 2; return fr(n - 2); }
    case 'network': return net(c.ip, c.p);
    case 'broadcast': return bc(c.ip, c.p);
    case 'first': return add(net(c.net, c.p), 1);
    case 'last': return add(bc(c.net, c.p), -1);
    case 'same': return net(c.a, c.p) === net(c.b, c.p) ? 'Oui' : 'Non';
    case 'valid': return c.list.find((s) => { const o = s.split('.'); return o.length === 4 && o.every((x) => /^\d+$/.test(x) && Number(x) <= 255); });
    case 'private': return c.list.find((s) => { const [a, b] = oct(s); return a === 10 || (a === 172 && b >= 16 && b <= 31) || (a === 192 && b === 168); });
    default: throw new Error(`unknown check ${c.op}`);
  }
}

const from = (names) => (r, i) => Q[names[i % names.length]](r);

export function topics() {
  const f6 = new Set(); const f7 = new Set(); const f8 = f7;
  return [
    topic('f6', 'l-adresse-ip', 6003, "Réseaux: L'adresse IP et les classes d'adresses",
      collect(30, 6003, from(['cls', 'defMask', 'valid', 'cls', 'privateIp', 'same']), f6), [6, 10, 11]),
    topic('f7', 'adressage-ipv4-et-masques', 7003, 'Réseaux: Adressage IPv4 et masques',
      collect(32, 7003, from(['cidrToMask', 'maskToCidr', 'hosts', 'defMask', 'privateIp', 'cls']), f7), [7, 8, 9]),
    topic('f8', 'adresse-reseau-et-diffusion', 8004, 'Réseaux: Adresse de réseau, de diffusion et plage d’hôtes',
      collect(36, 8004, from(['network', 'range', 'same', 'network', 'hosts']), f8), [8, 9]),
  ];
}
