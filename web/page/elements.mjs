// The page's elements the scripts work on (page.html has them), found once.
export const screen = document.getElementById('screen');
export const entry = document.getElementById('entry');
export const now = document.getElementById('now');
export const line = document.getElementById('line');
export const prompt = document.getElementById('prompt');
export const record = document.getElementById('record');
export const status = document.getElementById('status');
export const saveButton = document.getElementById('save');
export const printButton = document.getElementById('print');
export const againButton = document.getElementById('again');
export const modeButton = document.getElementById('mode');
export const confirmation = document.getElementById('confirm');
export const question = document.getElementById('question');
export const confirmYes = document.getElementById('confirm-yes');
export const confirmNo = document.getElementById('confirm-no');
export const languagePicker = document.getElementById('language');
