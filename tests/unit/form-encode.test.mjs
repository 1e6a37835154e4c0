// The form-post encoder of frontend/functions/50-network.js, run as the
// classic script it is, and the learners that may upload.
// Run with: node --test tests/unit/form-encode.test.mjs
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';
import vm from 'node:vm';

const ROOT = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const context = vm.createContext({});
vm.runInContext(fs.readFileSync(path.join(ROOT, 'frontend/functions/50-network.js'), 'utf8'), context);
const { _form_encode, _has_account, _profile_for_upload } = context;

// The body read back as [name, value] pairs, as a server decodes it.
const pairs = (body) => (body === '' ? [] : body.split('&').map((p) => p.split('=').map((s) => decodeURIComponent(s.replace(/\+/g, ' ')))));

test('form-post encoding: a table of cases', () => {
  const cases = [
    ['plain fields', { _key: '1001', n: 7, ok: true }, [['_key', '1001'], ['n', '7'], ['ok', 'true']]],
    ['nested record', { user: { name: 'Awa', class: '5' } }, [['user[name]', 'Awa'], ['user[class]', '5']]],
    ['list of values', { tags: ['a', 'b', 3] }, [['tags[]', 'a'], ['tags[]', 'b'], ['tags[]', '3']]],
    ['list of records', { quiz: [{ subject: 'SVT' }, { subject: 'ECM', topic: 'T' }] },
      [['quiz[0][subject]', 'SVT'], ['quiz[1][subject]', 'ECM'], ['quiz[1][topic]', 'T']]],
    ['deeper nesting', { quiz: [{ report: { correct: ['3', '4'], qns: [{ id: '9' }] } }] },
      [['quiz[0][report][correct][]', '3'], ['quiz[0][report][correct][]', '4'], ['quiz[0][report][qns][0][id]', '9']]],
    ['null and empty are sent empty', { teacher: null, career: '', school: 'x' }, [['teacher', ''], ['career', ''], ['school', 'x']]],
    ['empty list and empty record are sent empty', { wrong: [], user: {} }, [['wrong', ''], ['user', '']]],
    ['absent is left out', { a: undefined, b: '1', c: { d: undefined, e: null } }, [['b', '1'], ['c[e]', '']]],
    ['a null inside a list of values', { l: ['x', null] }, [['l[]', 'x'], ['l[]', '']]],
    ['a date as its ISO text', { d: new Date(Date.UTC(2026, 2, 2, 9, 0, 0)) }, [['d', '2026-03-02T09:00:00.000Z']]],
    ['characters that need escaping', { 'a b': 'é&=+ [x]' }, [['a b', 'é&=+ [x]']]],
    ['nothing', {}, []],
  ];
  for (const [why, record, expected] of cases) {
    assert.deepEqual(pairs(_form_encode(record)), expected, why);
  }
  // The exact text of one body: spaces as "+", brackets escaped.
  assert.equal(_form_encode({ user: { name: 'Awa N' }, t: null }), 'user%5Bname%5D=Awa+N&t=');
});

test('only learners with an account upload; the secret is not part of the uploaded profile', () => {
  const cases = [
    [{ _key: '1001', user: { secret: 'f'.repeat(32) } }, true],
    [{ _key: '5', user: { secret: 'f'.repeat(32) } }, false],
    [{ _key: '12', user: { secret: 'f'.repeat(32) } }, false],
    [{ _key: '13', user: { secret: 'f'.repeat(32) } }, true],
    [{ _key: '1001', user: {} }, false],
    [{ _key: '1001' }, false],
    [null, false],
  ];
  for (const [record, expected] of cases) assert.equal(_has_account(record), expected, JSON.stringify(record));
  assert.deepEqual({ ..._profile_for_upload({ _key: '1001', name: 'Awa', secret: 's' }) }, { _key: '1001', name: 'Awa' });
});
