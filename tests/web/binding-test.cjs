// The binding the page loads (camtune.js + camtune.wasm), under node: the
// 1792 bytes it writes are camtune-cli's for the same settings, and a file's
// bytes load with the desktop's checks.
//
//   node binding-test.cjs LOADER HOST_CLI FIXTURES WORK_DIR
//
// The expected bytes come from camtune-cli built for this machine (HOST_CLI)
// when it is there, else from FIXTURES, which that program made once.
'use strict';
const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');

const [loader, hostCli, fixtures, work] = process.argv.slice(2);
const kCarrier = 'Carrier=United Kingdom/Vodafone';

// expected(NAME, CLI_ARGS...): the file camtune-cli writes with those
// arguments (FILE stands for the file), or the checked-in one of that name.
function expected(name, ...args) {
  if (hostCli && fs.existsSync(hostCli)) {
    fs.mkdirSync(work, { recursive: true });
    const file = path.join(work, name);
    fs.rmSync(file, { force: true });
    execFileSync(hostCli, args.map((a) => (a === 'FILE' ? file : a)));
    return fs.readFileSync(file);
  }
  return fs.readFileSync(path.join(fixtures, name));
}

function same(actual, wanted, what) {
  assert.equal(actual.length, wanted.length, `${what}: length`);
  const first = actual.findIndex((b, i) => b !== wanted[i]);
  assert.equal(first, -1, `${what}: first differing byte at ${first}`);
}

// The main window's form: rows of the user's events on a window opened on the
// defaults, each ending in a collect whose bytes are camtune-cli's for the
// same settings. Lists, fields and pairs are found by their labels.
function panelRows(camtune, defaults) {
  const probe = new camtune.Panel();
  const [lists, numbers, pairs] = [probe.lists(), probe.numbers(), probe.switches()];
  probe.delete();
  const listAt = (label) => lists.findIndex((l) => l.label === label);
  const numberAt = (label) => numbers.findIndex((n) => n.label === label);
  const pairAt = (label) => pairs.findIndex((p) => p.label === label);
  const imageSize = lists[listAt('Image Size')];
  assert.deepEqual(imageSize, {
    label: 'Image Size', entries: ['12M 4032x3024', '8M  3264x2448', '5M  2592x1944', '1.3M 1280x960'], selection: 2,
  });
  assert.deepEqual(numbers, [
    { label: 'Video Length', hint: '(5s-30s)', text: '30', unitList: -1 },
    { label: 'Interval', hint: ' (3sec-60min)', text: '10', unitList: lists.findIndex((l) => l.entries.includes('min')) },
  ]);
  assert.deepEqual(pairs.filter((p) => p.shown).map((p) => p.label), ['Password', 'Serial No.', 'Time-lapse', 'SMS Ctrl']);

  const secured = expected('password-serial.cfg', 'set', '--new', 'FILE', 'PasswordOff=0', 'CameraPassword=1234',
    'SerialNoOff=0', 'SerialNumber=1234');
  const choose = (label, index) => (p) => p.choose(listAt(label), index);
  const type = (label, text) => (p) => p.type(numberAt(label), text);
  const rows = [
    ['as opened', [], defaults],
    ['lists, both numbers and the interval unit', [
      choose('Mode', 2), choose('Image Size', 0), choose('Shot Number', 2), choose('GPS Switch', 0),
      type('Video Length', '15'), type('Interval', '5'), choose('', 1),
    ], expected('panel-lists.cfg', 'set', '--new', 'FILE', 'CaptureMode=2', 'ImageSize=0', 'ShotNumber=2',
      'ShotNumber2=2', 'GpsSwitch=0', 'VideoLength=15', 'CaptureInterval=5 min')],
    ['a loaded file as it was', [(p) => assert.equal(p.load(secured).message, '')], secured],
    ['a loaded file with Password switched Off', [
      (p) => p.load(secured), (p) => p.switch(pairAt('Password'), false),
    ], expected('serial.cfg', 'set', '--new', 'FILE', 'SerialNoOff=0', 'SerialNumber=1234')],
    ['edits, then Default Config', [choose('Image Size', 0), type('Interval', '7'), (p) => p.restoreDefaults()],
      defaults],
    ['a short file leaves the edits', [
    choose('Image Size', 0),
    (p) => assert.deepEqual(p.load(defaults.subarray(0, 100)).message, 'File Size Error!'),
  ],
      expected('image-size.cfg', 'set', '--new', 'FILE', 'ImageSize=0')],
  ];
  for (const [what, events, wanted] of rows) {
    const panel = new camtune.Panel();
    for (const event of events) event(panel);
    const { bytes, refusal } = panel.collect();
    assert.equal(refusal, null, what);
    same(bytes, wanted, what);
    panel.delete();
  }

  // A refused number: the message, the field, its previous value stored and
  // shown again, the rest collected; a save then leaves no unsaved edits.
  assert.deepEqual(camtune.panelTexts(), {
    saveOk: 'Save Config File OK!', on: 'On', off: 'Off',
    buttons: { load: 'Load Config File', default: 'Default Config', mms: 'MMS / 4G', save: 'Save Config File', timer: 'Timer' },
  });
  // A message made from a template: the template to translate and the value,
  // which the core puts back into the translated template.
  const overLength = '\u8f93\u5165\u7684\u5b57\u7b26\u8bf7\u4e0d\u8981\u591a\u4e8e %1 \u4e2a\u3002';
  assert.deepEqual(camtune.messageTemplate(overLength.replace('%1', '63')), { source: overLength, value: '63' });
  assert.equal(camtune.messageTemplate('Null password!'), null);
  assert.equal(camtune.fillTemplate('Enter no more than %1 characters.', '63'), 'Enter no more than 63 characters.');
  const panel = new camtune.Panel();
  assert.equal(panel.hasUnsavedEdits(), false);
  panel.choose(listAt('Image Size'), 0);
  panel.type(numberAt('Video Length'), 'abc');
  assert.equal(panel.hasUnsavedEdits(), true);
  const { bytes, refusal } = panel.collect();
  assert.deepEqual(refusal, { field: numberAt('Video Length'), message: '\u8bf7\u8f93\u5165\u4e00\u4e2a\u6b63\u6574\u6570\u3002' });
  assert.equal(panel.numbers()[numberAt('Video Length')].text, '30');
  same(bytes, expected('image-size.cfg', 'set', '--new', 'FILE', 'ImageSize=0'), 'after a refused number');
  panel.takeBaseline();
  assert.equal(panel.hasUnsavedEdits(), false);
  panel.delete();
}

// The window's dialogs, each opened on the window's record as its pair's On
// or the Timer button opens it: rows of typing ending in OK (the pair then
// On) or in Cancel (the dialog dropped, the pair left Off), then the window's
// collect against camtune-cli's file for the same settings.
function dialogRows(camtune, defaults) {
  const probe = new camtune.Panel();
  const pairAt = (label) => probe.switches().findIndex((p) => p.label === label);
  const [password, serial, timeLapse, orgName, sms] =
    ['Password', 'Serial No.', 'Time-lapse', 'Org. Name', 'SMS Ctrl'].map(pairAt);

  // What the page is given to build a dialog and the Timer dialog from.
  const lapse = new camtune.PairDialog(probe, timeLapse);
  assert.deepEqual(lapse.describe(), {
    title: 'Time-lapse Setting', checkBox: '', order: ['fields', 'ok', 'cancel'], ok: 'OK', cancel: 'Cancel',
    fields: [
      { label: 'Time-lapse', heading: 'HH', name: 'Time-lapse hours', text: '0', maxLength: 0, digits: true },
      { label: '', heading: 'MM  ', name: 'Time-lapse minutes', text: '0', maxLength: 0, digits: true },
      { label: '', heading: 'SS', name: 'Time-lapse seconds', text: '0', maxLength: 0, digits: true },
    ],
  });
  lapse.delete();
  const code = new camtune.PairDialog(probe, password);
  const described = code.describe();
  assert.deepEqual([described.title, described.checkBox, described.order, described.fields[0].maxLength],
    ['Password Setting', 'Show password', ['fields', 'ok', 'cancel', 'checkBox'], 4]);
  // Masked as it opens and once "Show password" is cleared again; the serial number never.
  const masks = [code.masked()];
  for (const shown of [true, false]) {
    code.setShown(shown);
    masks.push([code.shown(), code.masked()]);
  }
  assert.deepEqual(masks, [true, [true, false], [false, true]]);
  code.delete();
  const serialDialog = new camtune.PairDialog(probe, serial);
  assert.equal(serialDialog.masked(), false);
  assert.deepEqual(new camtune.PairDialog(probe, sms).describe().order, ['ok', 'cancel', 'fields']);
  assert.deepEqual(new camtune.PairDialog(probe, sms).describe().fields.map((f) => f.text), ['0', '10']);
  serialDialog.delete();
  const timer = new camtune.TimerDialog(probe).describe();
  assert.deepEqual([timer.title, timer.on, timer.start, timer.stop], ['Timer Setting', 'ON', 'Start Time', 'Stop Time']);
  assert.deepEqual(timer.timers.map((t) => [t.title, t.shown, t.on, t.fields.length]),
    [['Timer-1', true, false, 4], ['Timer-2', true, false, 4], ['Timer-3', false, false, 4]]);
  assert.deepEqual(timer.timers[1].fields[3], { name: ['Timer-2', 'Stop Time minutes'], text: '0' });
  assert.throws(() => new camtune.PairDialog(probe, 5), RangeError);
  probe.delete();

  // (panel) => the pair dialog's flow: typed texts, then OK or Cancel.
  const pairDialog = (pair, texts, ok = true) => (panel) => {
    const dialog = new camtune.PairDialog(panel, pair);
    texts.forEach((text, i) => dialog.type(i, text));
    const refusal = ok ? dialog.ok() : null;
    assert.equal(refusal, null, JSON.stringify(refusal));
    panel.switch(pair, ok);
    dialog.delete();
  };
  const timerDialog = (on, texts) => (panel) => {
    const dialog = new camtune.TimerDialog(panel);
    on.forEach((o, i) => dialog.switch(i, o));
    for (const [field, text] of Object.entries(texts)) dialog.type(Number(field), text);
    assert.equal(dialog.ok(), null);
    dialog.delete();
  };
  const cli = (name, ...settings) => expected(name, 'set', '--new', 'FILE', ...settings);
  const rows = [
    ['the timer: timer 1 on, timer 2 typed but off (not stored)',
      [timerDialog([true, false], { 0: '6', 1: '30', 2: '18', 3: '0', 4: '7', 6: '8' })],
      cli('timer.cfg', 'Timer1Off=0', 'Timer1Start=6:30', 'Timer1Stop=18:00')],
    ['password', [pairDialog(password, ['1234'])], cli('password.cfg', 'PasswordOff=0', 'CameraPassword=1234')],
    ['serial number', [pairDialog(serial, ['5678'])], cli('serial-no.cfg', 'SerialNoOff=0', 'SerialNumber=5678')],
    ['time-lapse', [pairDialog(timeLapse, ['1', '2', '3'])],
      cli('time-lapse.cfg', 'TimeLapseOff=0', 'TimeLapseTime=1:02:03')],
    ['organization name', [pairDialog(orgName, ['Hilltop'])], cli('org-name.cfg', 'OrgNameOff=0', 'OrgName=Hilltop')],
    ['SMS control', [pairDialog(sms, ['0', '30'])], cli('sms.cfg', 'SmsCtrlOff=0', 'SmsCtrlInterval=0:30')],
    ['a password typed, then Cancel', [pairDialog(password, ['1234'], false)], defaults],
    ['a password stored, then its pair Off', [pairDialog(password, ['1234']), (p) => p.switch(password, false)],
      defaults],
  ];
  for (const [what, events, wanted] of rows) {
    const panel = new camtune.Panel();
    for (const event of events) event(panel);
    const { bytes, refusal } = panel.collect();
    assert.equal(refusal, null, what);
    same(bytes, wanted, what);
    panel.delete();
  }

  // Refused typing: the dialog's message with the caption of its box and the
  // field to focus (-1: a rule refused the values); nothing is stored.
  const framework = 'camtune';
  const refusals = [
    [password, [''], { field: -1, caption: ' ', message: 'Null password!' }],
    [password, ['12345'], { field: 0, caption: framework, message: '\u8f93\u5165\u7684\u5b57\u7b26\u8bf7\u4e0d\u8981\u591a\u4e8e 4 \u4e2a\u3002' }],
    [serial, ['0'], { field: -1, caption: ' ', message: 'Null serial number!' }],
    [timeLapse, ['1', 'x', '0'], { field: 1, caption: framework, message: '\u8bf7\u8f93\u5165\u4e00\u4e2a 0 \u81f3 255 \u4e4b\u95f4\u7684\u6574\u6570\u3002' }],
    [timeLapse, ['0', '0', '0'], { field: -1, caption: ' ', message: 'Invalid time-lapse!' }],
    [orgName, ['   '], { field: -1, caption: ' ', message: 'Empty name!' }],
    [sms, ['0', '5'], { field: -1, caption: ' ', message: 'Interval must be 10 mins at least!' }],
  ];
  for (const [pair, texts, refusal] of refusals) {
    const panel = new camtune.Panel();
    const dialog = new camtune.PairDialog(panel, pair);
    texts.forEach((text, i) => dialog.type(i, text));
    assert.deepEqual(dialog.ok(), refusal, JSON.stringify(texts));
    same(panel.collect().bytes, defaults, `after ${refusal.message}`);
    dialog.delete();
    panel.delete();
  }
  const panel = new camtune.Panel();
  const refusedTimer = new camtune.TimerDialog(panel);
  refusedTimer.switch(1, true);
  refusedTimer.type(4, '25');
  assert.deepEqual(refusedTimer.ok(),
    { field: -1, caption: ' ', message: 'Illegal time!' });
  same(panel.collect().bytes, defaults, 'after a refused timer');
  refusedTimer.delete();
  panel.delete();

  assert.deepEqual(camtune.dialogTexts(), {
    question: { caption: 'Default', text: 'Restore default config,are you sure?', yes: 'Yes', no: 'No' },
    about: {
      menuItem: 'About Camtune...', caption: 'About Camtune', ok: 'OK', version: 'camtune 3.10',
      lines: ['Camtune 3.10 - settings editor for 4G/MMS trail cameras',
        'Saves the settings file the camera reads from its SD card.'],
    },
  });
}

// The MMS / 4G dialog opened on the main window's record: rows of the user's
// events, each ending in OK or Cancel, whose record is camtune-cli's for the
// same settings. Lists and fields are found by their box and label in the
// dialog's layout.
function mmsRows(camtune, defaults, carrier, country, vodafone) {
  const layout = camtune.mmsLayout();
  assert.equal(layout.caption, 'MMS / 4G Setup');
  assert.deepEqual(layout.buttons.map((b) => b.text), ['OK', 'Cancel']);
  assert.deepEqual(layout.boxes.map((b) => b.title),
    ['Setup', 'MMS APN', 'MMS Server', 'Data APN', 'Phone Number', 'SMTP Server', 'FTP Server', 'Recipient Email']);
  // The control a label names: the next field or list of its box.
  const named = (box, label) => {
    const items = layout.boxes.find((b) => b.title === box).items;
    const at = items.findIndex((i) => i.kind === 'label' && i.text === label);
    assert.ok(at >= 0, `${box}/${label}`);
    return items.slice(at + 1).find((i) => i.kind === 'field' || i.kind === 'list');
  };
  const list = (box, label) => named(box, label).list;
  const field = (box, label) => named(box, label).field;
  assert.deepEqual(['Password', 'FTP Directory'].map((l) => named('FTP Server', l).kind), ['field', 'list']);
  assert.deepEqual([named('SMTP Server', 'Password').password, named('MMS APN', ' Password').password], [true, false]);
  assert.equal(named('MMS Server', '(MMSC)').name, 'URL (MMSC)');
  assert.equal(named('MMS Server', 'Port').maxLength, 5);

  const choose = (box, label, position) => (d) => d.choose(list(box, label), position);
  const type = (box, label, text) => (d) => d.type(field(box, label), text);
  const shows = (box, label, wanted) => (d) => {
    const { text, enabled } = d.fields()[field(box, label)];
    assert.deepEqual({ text, enabled }, wanted, `${box}/${label}`);
  };
  const parameters = ['mms.example', 'mu', 'mp', 'data.example', 'du', 'dp', 'mms.example.org/x', '10.0.0.1', null];
  const rows = [
    ['OK with nothing changed stores the page as opened', [], 'ok',
      expected('mms-untouched.cfg', 'set', '--new', 'FILE', 'ApnMode=Auto')],
    ['Auto with a carrier', [
      choose('Setup', 'Country', country), choose('Setup', 'Operator', vodafone),
      (d) => assert.deepEqual([d.catalogueCountryCode(), d.parameterViewLocked()], ['GB', true]),
      shows('MMS APN', 'APN', { text: '*****', enabled: false }),
      // The lock's answer: shown, then masked again.
      (d) => d.showParameters(true), shows('MMS APN', 'APN', { text: 'wap.vodafone.co.uk', enabled: false }),
      (d) => d.showParameters(false), shows('MMS APN', 'APN', { text: '*****', enabled: false }),
    ], 'ok', carrier],
    ['Manual with typed APN fields', [
      choose('Setup', 'Mode', 1), type('MMS APN', 'APN', 'mms.example'), type('Data APN', 'APN', 'data.example'),
      type('Data APN', 'Account', 'user'), type('MMS Server', 'URL', 'mms.example.org/x'),
      type('MMS Server', 'Port', '8080'),
    ], 'ok', expected('mms-manual.cfg', 'set', '--new', 'FILE', 'ApnMode=Manual', 'MmsApn=mms.example',
      'DataApn=data.example', 'DataAccount=user', 'MmscUrl=mms.example.org/x', 'MmsPort=8080')],
    ['Manual from the provider database, masked while locked', [
      choose('Setup', 'Mode', 1), (d) => assert.equal(d.providerDatabaseEnabled(), true),
      (d) => d.fillFromProviderDatabase(parameters), shows('MMS Server', 'Proxy (IP)', { text: '*****', enabled: true }),
      shows('MMS Server', 'Port', { text: '', enabled: true }),
    ], 'ok', expected('mms-provider.cfg', 'set', '--new', 'FILE', 'ApnMode=Manual', 'MmsApn=mms.example',
      'MmsAccount=mu', 'MmsPassword=mp', 'DataApn=data.example', 'DataAccount=du', 'DataPassword=dp',
      'MmscUrl=mms.example.org/x', 'MmsProxy=10.0.0.1')],
    ['a mail preset', [
      choose('Setup', 'Data Option', 0), choose('SMTP Server', 'Type', 1),
      shows('SMTP Server', 'Server', { text: 'smtp.gmail.com', enabled: false }),
      type('SMTP Server', 'Email', 'me@example.org'), type('SMTP Server', 'Password', 's3cret'),
    ], 'ok', expected('mms-gmail.cfg', 'set', '--new', 'FILE', 'DataOption=SMTP', 'SmtpType=Gmail',
      'SmtpEmail=me@example.org', 'SmtpPassword=s3cret')],
    ['the option rules blank what delivery no longer uses', [
      choose('Setup', 'MMS Option', 0), type('Phone Number', 'Phone 2', '555'), choose('Setup', 'Data Option', 0),
      type('Recipient Email', 'MailBox 1', 'a@example.org'),
      choose('Setup', 'MMS Option', 2), shows('Phone Number', 'Phone 2', { text: '', enabled: false }),
      choose('Setup', 'Data Option', 1), shows('Recipient Email', 'MailBox 1', { text: '', enabled: false }),
      type('FTP Server', 'Server', 'ftp.example.org'), type('Phone Number', 'Phone 1', '123'),
    ], 'ok', expected('mms-ftp.cfg', 'set', '--new', 'FILE', 'DataOption=FTP', 'FtpServer=ftp.example.org',
      'Phone1=123')],
    ['Cancel leaves the record as it was', [
      choose('Setup', 'Mode', 1), type('MMS APN', 'APN', 'mms.example'), choose('Setup', 'Data Option', 0),
    ], 'cancel', defaults],
  ];
  for (const [what, events, end, wanted] of rows) {
    const panel = new camtune.Panel();
    const dialog = new camtune.MmsDialog(panel);
    for (const event of events) event(dialog);
    dialog[end]();
    dialog.delete();
    same(panel.collect().bytes, wanted, what);
    panel.delete();
  }
}

// The parameter view lock: without a hash nothing unlocks; with the test's
// (camtune-cli hash-password's, as a deployment makes it) the password
// matches with white space at its ends, a wrong one says the desktop's
// message, and an empty entry says nothing.
function lockRows(camtune) {
  const kPassword = 'Kq7#pX2!mR9$vL4@';
  const texts = camtune.paramPasswordTexts();
  assert.deepEqual(texts, {
    caption: 'Please Input Password', password: 'Password', ok: 'OK', cancel: 'Cancel',
    unavailable: 'The 4G parameter view is not available in this build.', messageCaption: 'camtune',
    configured: false,
  });
  assert.deepEqual(camtune.checkParamPassword(kPassword), { matched: false, message: null }, 'no hash');
  const hash = hostCli && fs.existsSync(hostCli)
    ? execFileSync(hostCli, ['hash-password'], { input: `${kPassword}\n` }).toString().trim()
    : fs.readFileSync(path.join(fixtures, 'param-access.hash'), 'latin1').trim();
  assert.equal(camtune.installParamAccessHash(hash), true);
  assert.equal(camtune.installParamAccessHash('another'), false, 'a hash in place is never replaced');
  assert.equal(camtune.paramPasswordTexts().configured, true);
  const attempts = [
    [` ${kPassword}\t`, { matched: true, message: null }],
    [kPassword.toLowerCase(), { matched: false, message: 'Wrong Password!' }],
    ['  ', { matched: false, message: null }],
  ];
  for (const [typed, outcome] of attempts) assert.deepEqual(camtune.checkParamPassword(typed), outcome, JSON.stringify(typed));
}

// The provider chooser over a database given as bytes: where it opens, a
// search across countries, and OK's nine values, stored in Manual mode, give
// camtune-cli's bytes for set Provider= from the same database.
function chooserRows(camtune) {
  const database = path.join(fixtures, '..', '..', 'providers', 'serviceproviders-countries.xml');
  const bytes = fs.readFileSync(database);
  const open = (masked, code, language) => new camtune.ProviderChooser(bytes, '', masked, code, language);
  const countryOf = (c) => { const s = c.state(); const name = s.countries[s.country]; c.delete(); return name; };
  assert.equal(countryOf(open(false, 'GB', 'de-DE')), 'United Kingdom (GB)');
  assert.equal(countryOf(open(false, '', 'de-DE')), 'Germany (DE)');
  assert.equal(countryOf(open(false, '', 'fr')), 'Austria (AT)');

  const chooser = open(false, 'AT', 'en-US');
  chooser.typeSearch('vodafone');
  const shown = (list) => list.entries.map((e) => e.text);
  assert.deepEqual(shown(chooser.state().providers), ['Vodafone.de (Germany)', 'Vodafone (United Kingdom)']);
  chooser.chooseProvider(1);
  const state = chooser.state();
  assert.equal(state.okEnabled, true);
  assert.deepEqual(state.preview.map((p) => p.label), ['MMS APN', 'MMS account', 'MMS password', 'Data APN',
    'Data account', 'Data password', 'MMSC address', 'MMS proxy', 'MMS port']);
  const values = chooser.parameters();
  assert.equal(values.length, 9);
  const names = ['MmsApn', 'MmsAccount', 'MmsPassword', 'DataApn', 'DataAccount', 'DataPassword', 'MmscUrl', 'MmsProxy',
    'MmsPort'];
  const fields = { ApnMode: 1 };
  values.forEach((v, i) => { if (v !== null) fields[names[i]] = v; });
  const record = new camtune.Record();
  assert.deepEqual(record.storeMms({ fields }), []);
  same(record.fileBytes(), expected('provider-uk-vodafone.cfg', 'set', '--new', 'FILE', '--database', database,
    'Provider=United Kingdom/Vodafone'), "OK's values in Manual mode");
  record.delete();
  chooser.typeSearch('zzz');
  assert.deepEqual(chooser.state().note, { source: 'No provider of any country matches the search.', text: '' });
  assert.equal(chooser.parameters(), null);
  chooser.delete();

  // A locked view previews the mask; the values are handed on all the same.
  const locked = open(true, 'GB', '');
  locked.chooseProvider(1);
  assert.ok(locked.state().preview.every((p) => p.value.text === '*****'));
  assert.equal(locked.parameters()[3], 'internet');
  locked.delete();

  // A file that is no database, and one that could not be fetched: the
  // desktop's messages.
  const failures = [
    [Buffer.from('<serviceproviders><country'), '', /^The mobile provider database serviceproviders.xml is damaged \(line 1: /],
    [null, 'HTTP 404', /^The mobile provider database serviceproviders.xml cannot be read: HTTP 404\.$/],
  ];
  for (const [given, failure, message] of failures) {
    const broken = new camtune.ProviderChooser(given, failure, false, '', '');
    assert.match(broken.error(), message);
    assert.equal(broken.state(), null);
    broken.delete();
  }
}

async function main() {
  const camtune = await require(path.resolve(loader))();
  assert.equal(camtune.configSize, 1792);
  const defaults = expected('defaults.cfg', 'new', 'FILE');
  const carrier = expected('carrier-uk-vodafone.cfg', 'set', '--new', 'FILE', kCarrier);
  const country = camtune.countries().indexOf('United Kingdom');
  const vodafone = camtune.carriers(country).indexOf('Vodafone');
  assert.ok(country >= 0 && vodafone >= 0, 'United Kingdom/Vodafone in the catalogue');
  assert.deepEqual(camtune.carriers(100000), []);

  // Settings stored on fresh defaults (none: the defaults as made), each row
  // against camtune-cli's file for the same settings.
  const stores = [
    ['factory defaults', null, defaults],
    [kCarrier, { carrier: [country, vodafone] }, carrier],
    [
      'a list, an encryption and two texts, one of them not ASCII',
      { fields: { DataOption: 0, SmtpEncrypt: 1, SmtpServer: 'mail.example.org', SmtpEmail: 'zo\u00eb@example.org' } },
      expected('smtp.cfg', 'set', '--new', 'FILE', 'DataOption=SMTP', 'SmtpEncrypt=1', 'SmtpServer=mail.example.org',
        'SmtpEmail=zo\u00eb@example.org'),
    ],
  ];
  for (const [what, settings, wanted] of stores) {
    const fresh = new camtune.Record();
    if (settings) assert.deepEqual(fresh.storeMms(settings), [], what);
    same(fresh.fileBytes(), wanted, what);
    fresh.delete();
  }

  const record = new camtune.Record();
  assert.deepEqual(record.storeMms({ carrier: [country, vodafone] }), []);

  // Refused settings leave the record as it was (the carrier's file here).
  const refusals = [
    [{ fields: { NoSuchSetting: 1 } }, { field: '', reason: 'no setting named NoSuchSetting' }],
    [{ fields: { SmtpServer: 3 } }, { field: '', reason: 'SmtpServer is not a list position or text of the MMS / 4G page' }],
    [{ fields: { ImageSize: 1 } }, { field: '', reason: 'ImageSize is not a list position or text of the MMS / 4G page' }],
  ];
  for (const [settings, refusal] of refusals) {
    assert.deepEqual(record.storeMms(settings), [refusal], JSON.stringify(settings));
    same(record.fileBytes(), carrier, `after ${JSON.stringify(settings)}`);
  }
  // The core's own refusal: a carrier is chosen in Auto mode only.
  const manual = record.storeMms({ carrier: [country, vodafone], fields: { ApnMode: 1 } });
  assert.equal(manual.length, 1, JSON.stringify(manual));
  assert.ok(manual[0].field.length > 0 && manual[0].reason.length > 0, JSON.stringify(manual));
  same(record.fileBytes(), carrier, 'after a carrier in Manual mode');

  // A file's bytes load as the desktop loads a file: the first 1792 of 1792
  // or more, and nothing from a shorter one.
  const tail = Buffer.alloc(208, 0x5a);
  const loads = [
    ['empty', Buffer.alloc(0), { status: 'tooShort', fileSize: 0, trailingBytes: false }, carrier],
    ['1791 bytes', defaults.subarray(0, 1791), { status: 'tooShort', fileSize: 1791, trailingBytes: false }, carrier],
    ['the defaults', defaults, { status: 'ok', fileSize: 1792, trailingBytes: false }, defaults],
    ['2000 bytes', Buffer.concat([carrier, tail]), { status: 'ok', fileSize: 2000, trailingBytes: true }, carrier],
  ];
  const loading = new camtune.Record();
  assert.deepEqual(loading.storeMms({ carrier: [country, vodafone] }), []);
  for (const [what, bytes, result, after] of loads) {
    const got = loading.load(bytes);
    assert.deepEqual({ status: got.status, fileSize: got.fileSize, trailingBytes: got.trailingBytes }, result, what);
    same(loading.fileBytes(), after, `after loading ${what}`);
  }
  loading.restoreDefaults();
  same(loading.fileBytes(), defaults, 'restored defaults');
  record.delete();
  loading.delete();
  panelRows(camtune, defaults);
  dialogRows(camtune, defaults);
  mmsRows(camtune, defaults, carrier, country, vodafone);
  lockRows(camtune);
  chooserRows(camtune);
  console.log('web binding: all cases passed');
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
