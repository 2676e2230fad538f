#!/usr/bin/env node
// Compares the checker's "CSS (current)" errors on the modern sheets of the
// corpus with csstree-validator, an independent validator of today's CSS
// syntax (fetched from npm at the version below, used only here).
//
//   scripts/compare-modern-check.mjs [path/to/skelmar-cli]
//
// For each package: declarations (counted roughly from the text), our
// "unknown property" errors (codes 7 and 8) and "invalid value" errors
// (code 6), the validator's errors of both kinds, and which of ours the
// validator does not report on the same line and property (false errors,
// unless the validator is the one mistaken), and how many of the
// validator's errors we report too. Minified copies are left out (the
// same rules again, on one line).

import { execFileSync, spawnSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";

const VALIDATOR = "csstree-validator@4.0.1";
const TOP = path.dirname(path.dirname(fileURLToPath(import.meta.url)));
const CORPUS = path.join(TOP, "..", "shared", "corpus", "css");
const PACKAGES = ["bootstrap5", "tailwindcss", "open-props", "foundation-sites", "spectre.css", "purecss",
  "tachyons", "animate.css", "normalize.css"];
const cli = process.argv[2] ?? path.join(TOP, "build", "bin", "skelmar-cli");

function cssFiles(dir) {
  const out = [];
  for (const entry of fs.readdirSync(dir, { withFileTypes: true })) {
    const full = path.join(dir, entry.name);
    if (entry.isDirectory()) out.push(...cssFiles(full));
    else if (entry.name.endsWith(".css") && !entry.name.includes(".min.")) out.push(full);
  }
  return out.sort();
}

function ours(files) {
  const run = spawnSync(cli, ["check", "--format", "json", "--no-user-settings", "--defs-dir",
    path.join(TOP, "data", "cssdefs"), "--def", "CSS (current)", ...files], { maxBuffer: 1 << 28 });
  return JSON.parse(run.stdout.toString()).findings.filter((f) => f.definition === "CSS (current)" &&
    f.level === "error" && [6, 7, 8].includes(f.code));
}

// The validator takes one file at a time.
function theirs(validator, files) {
  return files.flatMap((file) => {
    const run = spawnSync(validator, ["--reporter", "json", file], { maxBuffer: 1 << 28 });
    return JSON.parse(run.stdout.toString() || "[]")
      .map((e) => ({ ...e, name: e.name ?? file }))
      .filter((e) => /^(Unknown property|Invalid value)/.test(e.message ?? ""));
  });
}

const key = (file, line, property) => `${file}:${line}:${(property ?? "").toLowerCase()}`;

function main() {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "skelmar-compare-"));
  execFileSync("npm", ["install", "--silent", "--no-audit", "--no-fund", "--prefix", dir, VALIDATOR], { stdio: "inherit" });
  const validator = path.join(dir, "node_modules", ".bin", "csstree-validator");
  const rows = [];
  const total = { decls: 0, ourUnknown: 0, ourInvalid: 0, theirUnknown: 0, theirInvalid: 0, falseUnknown: 0, falseInvalid: 0, found: 0 };
  for (const pkg of PACKAGES) {
    const files = cssFiles(path.join(CORPUS, pkg));
    const decls = files.reduce((n, f) => n + (fs.readFileSync(f, "utf8").match(/[{;]\s*-{0,2}[a-zA-Z][\w-]*\s*:(?!:)/g) ?? []).length, 0);
    const mine = ours(files);
    const other = theirs(validator, files);
    const otherKeys = new Set(other.map((e) => key(e.name, e.line, e.property)));
    const mineKeys = new Set(mine.map((f) => key(f.file, f.line, f.property)));
    const row = {
      pkg, decls,
      ourUnknown: mine.filter((f) => f.code !== 6).length,
      ourInvalid: mine.filter((f) => f.code === 6).length,
      theirUnknown: other.filter((e) => e.message.startsWith("Unknown")).length,
      theirInvalid: other.filter((e) => e.message.startsWith("Invalid")).length,
      falseUnknown: mine.filter((f) => f.code !== 6 && !otherKeys.has(key(f.file, f.line, f.property))).length,
      falseInvalid: mine.filter((f) => f.code === 6 && !otherKeys.has(key(f.file, f.line, f.property))).length,
      found: other.filter((e) => mineKeys.has(key(e.name, e.line, e.property))).length,
      falseList: mine.filter((f) => !otherKeys.has(key(f.file, f.line, f.property))),
    };
    rows.push(row);
    for (const k of Object.keys(total)) total[k] += row[k];
  }
  console.log("| package | declarations | our unknown property | our invalid value | validator unknown | validator invalid | ours not in validator: unknown / invalid | validator errors we find |");
  console.log("|---|---|---|---|---|---|---|---|");
  for (const r of [...rows, { pkg: "all", ...total }]) {
    const theirsAll = r.theirUnknown + r.theirInvalid;
    console.log(`| ${r.pkg} | ${r.decls} | ${r.ourUnknown} | ${r.ourInvalid} | ${r.theirUnknown} | ${r.theirInvalid} | ` +
      `${r.falseUnknown} / ${r.falseInvalid} | ${r.found} of ${theirsAll} |`);
  }
  console.log(`\nfalse "invalid value" per 10,000 declarations: ${(total.falseInvalid * 10000 / total.decls).toFixed(2)}`);
  console.log("\nOur errors the validator does not report:");
  for (const r of rows)
    for (const f of r.falseList) console.log(`  ${path.relative(CORPUS, f.file)}:${f.line} ${f.property}: ${f.value} (${f.message})`);
}

main();
