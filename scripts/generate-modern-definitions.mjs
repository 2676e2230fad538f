#!/usr/bin/env node
// Writes the style definitions of today's CSS from public web-platform data:
// "CSS (current)", "Baseline (widely available)", "Chrome", "Firefox" and
// "Safari" under data/cssdefs/. Run by hand when the data moves on; the
// output is committed.
//
//   scripts/generate-modern-definitions.mjs
//
// The data packages are fetched from the npm registry at the versions below
// into a temporary folder. Property names, value syntax, initial values,
// inheritance and groups come from mdn-data; support per browser from
// @mdn/browser-compat-data (the current release of each browser); "widely
// available" from web-features.
//
// Value syntax: the definition format lists alternatives per value slot; a
// property's grammar is flattened into every keyword, value type and
// function it can contain, in one slot that may repeat. That accepts every
// valid value and rejects words the property never takes; a grammar built
// on an open-ended type (any value) accepts anything.

import { execFileSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { createRequire } from "node:module";
import { fileURLToPath } from "node:url";

const PACKAGES = {
  "mdn-data": "2.38.1",
  "@mdn/browser-compat-data": "8.1.9",
  "web-features": "3.42.0",
};
const ENGINES = { chrome: "blink", firefox: "gecko", safari: "webkit" };
const TOP = path.dirname(path.dirname(fileURLToPath(import.meta.url)));
const OUT = path.join(TOP, "data", "cssdefs");
const GLOBAL_KEYWORDS = ["initial", "unset", "revert", "revert-layer"];
// Value types the definition format knows (built in, or defined below).
const BASE_TYPES = new Set([
  "length", "percentage", "number", "integer", "angle", "time", "frequency", "resolution", "flex",
  "color", "url", "string", "custom-ident", "dashed-ident", "ident", "family-name", "generic-family",
]);
// Types whose values cannot be listed: a property built on one takes anything.
const OPEN_TYPES = new Set(["declaration-value", "any-value", "custom-property-name", "declaration"]);

function fetchPackages() {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "skelmar-defs-"));
  const specs = Object.entries(PACKAGES).map(([name, version]) => `${name}@${version}`);
  execFileSync("npm", ["install", "--silent", "--no-audit", "--no-fund", "--prefix", dir, ...specs], {
    stdio: "inherit",
  });
  return createRequire(path.join(dir, "node_modules", "x.js"));
}

// Every keyword, base type and function a syntax can contain.
function flatten(syntax, syntaxes, seen = new Set(), out = { words: new Set(), types: new Set(), functions: new Set(), open: false }) {
  // <'property'> names another property's grammar; other quotes hold literal characters.
  const text = syntax.replace(/<'([a-zA-Z0-9-]+)'>/g, "<prop-ref-$1>").replace(/'[^']*'/g, " ");
  for (const m of text.matchAll(/<'?([a-zA-Z0-9-]+)(\(\))?'?(?:\s*\[[^\]]*\])?>|([a-zA-Z][a-zA-Z0-9-]*)\(|([a-zA-Z-][a-zA-Z0-9-]*)/g)) {
    if (m[1]) {
      let name = m[1].toLowerCase();
      if (m[2]) {
        out.functions.add(name);
        continue;
      }
      if (OPEN_TYPES.has(name)) {
        out.open = true;
      } else if (BASE_TYPES.has(name)) {
        out.types.add(name);
      } else if (name.endsWith("-percentage") && BASE_TYPES.has(name.replace(/-percentage$/, ""))) {
        out.types.add(name.replace(/-percentage$/, ""));
        out.types.add("percentage");
      } else if (name.startsWith("prop-ref-")) {
        (out.unresolved ??= new Set()).add(name.slice("prop-ref-".length));
      } else if (!seen.has(name) && syntaxes[name]) {
        seen.add(name);
        flatten(syntaxes[name].syntax, syntaxes, seen, out);
      } else if (!syntaxes[name]) {
        // A property named in a shorthand's grammar (<'margin-top'>) is
        // resolved by the caller; an unknown type takes anything there.
        (out.unresolved ??= new Set()).add(name);
      }
    } else if (m[3]) {
      out.functions.add(m[3].toLowerCase());
    } else if (m[4] && !/^-+$/.test(m[4])) {
      out.words.add(m[4].toLowerCase());
    }
  }
  return out;
}

function valueFacts(name, properties, syntaxes, seen = new Set()) {
  const facts = flatten(properties[name].syntax, syntaxes);
  for (const ref of facts.unresolved ?? []) {
    if (properties[ref] && !seen.has(ref)) {
      seen.add(ref);
      const inner = valueFacts(ref, properties, syntaxes, seen);
      inner.words.forEach((w) => facts.words.add(w));
      inner.types.forEach((t) => facts.types.add(t));
      inner.functions.forEach((f) => facts.functions.add(f));
      facts.open = facts.open || inner.open;
    } else if (!properties[ref]) {
      facts.open = true;
    }
  }
  return facts;
}

function typeText(type) {
  return { url: "<uri>", ident: "<custom-ident>", "custom-ident": "<custom-ident>" }[type] ?? `<${type}>`;
}

function valueText(facts) {
  if (facts.open) return "<any-value>";
  const parts = [...facts.words, ...GLOBAL_KEYWORDS];
  for (const type of facts.types) parts.push(typeText(type));
  for (const fn of facts.functions) {
    // Colour and url() functions are judged as colours and addresses.
    if (!["url", "rgb", "rgba", "hsl", "hsla", "hwb", "lab", "lch", "oklab", "oklch", "color", "color-mix"].includes(fn))
      parts.push(`<fn-${fn}>`);
  }
  // Longest first: the first alternative that matches must be the whole
  // word ("nowrap" before "wrap", "inline-block" before "inline").
  return [...new Set(parts)].sort((a, b) => b.length - a.length || a.localeCompare(b)).join("|");
}

// The statement of a browser's support that counts: unprefixed, no flags,
// not removed, added in a released version.
function supported(compat, browser) {
  let statements = compat?.support?.[browser];
  if (!statements) return false;
  if (!Array.isArray(statements)) statements = [statements];
  return statements.some(
    (s) => !s.prefix && !s.alternative_name && !s.flags && !s.version_removed && s.version_added &&
      !String(s.version_added).startsWith("preview"),
  );
}

function prefixedNames(bcd) {
  const prefixed = new Map();
  for (const [name, entry] of Object.entries(bcd.css.properties)) {
    const compat = entry.__compat;
    if (!compat) continue;
    for (const [browser, engine] of Object.entries(ENGINES)) {
      let statements = compat.support?.[browser];
      if (!statements) continue;
      if (!Array.isArray(statements)) statements = [statements];
      for (const s of statements) {
        const full = s.prefix ? s.prefix + name : s.alternative_name ?? (name.startsWith("-") ? name : null);
        if (!full || !full.startsWith("-") || !s.version_added || s.version_removed) continue;
        if (!prefixed.has(full)) prefixed.set(full, new Set());
        prefixed.get(full).add(engine);
      }
    }
  }
  return prefixed;
}

function widelyAvailable(features) {
  const keys = new Set();
  for (const feature of Object.values(features)) {
    const byKey = feature.status?.by_compat_key ?? {};
    for (const key of feature.compat_features ?? []) {
      const status = byKey[key]?.baseline ?? feature.status?.baseline;
      if (status === "high") keys.add(key);
    }
  }
  return keys;
}

// The initial value when it is one word the property takes or a number;
// the data also holds descriptions ("dependsOnUserAgent") and a few slips.
function initialValue(name, properties, syntaxes) {
  const initial = properties[name].initial;
  if (typeof initial !== "string" || !/^[a-z0-9.%-]+$/.test(initial)) return "";
  const facts = valueFacts(name, properties, syntaxes);
  if (facts.words.has(initial)) return initial;
  const numeric = /^-?[0-9.]+(px|%|s|ms|deg)?$/.test(initial);
  const takesNumbers = ["length", "percentage", "number", "integer", "time", "angle"].some((t) => facts.types.has(t));
  return numeric && takesNumbers ? initial : "";
}

function definitionText({ title, icon, engine, names, properties, syntaxes, pseudo, prefixed, banner }) {
  const lines = [];
  lines.push(`; Style definition: ${title}.`, banner, "", "[definition]", "version=2.5", `icon=${icon}`,
    "namedcolors=1", "systemcolors=1", "rgbcolors=1", "InheritValue=1", "SystemFonts=1", "GrayOrGrey=1",
    "CSS3Pseudo=1", "CustomProperties=1", "VarFunctions=1", "MathFunctions=1", "ModernColors=1", "Nesting=1");
  if (engine) lines.push(`Engine=${engine}`);
  lines.push("", "[at-rules]");
  for (const rule of ["@font-face", "@import", "@media", "@page", "@supports", "@layer", "@container", "@property",
    "@keyframes", "@namespace", "@counter-style", "@scope"]) lines.push(`${rule}=1`);
  lines.push("", "[selectors]");
  for (const kind of ["class", "ID", "Contextual", "Child", "Sibling", "Attribute", "Universal"]) lines.push(`${kind}=Y`);
  lines.push("", "[pseudo]", ...pseudo);
  const groups = [...new Set(names.map((n) => properties[n].groups?.[0] ?? "Other"))].sort();
  lines.push("", "[groups]", ...groups);
  const functions = new Set();
  const values = new Map();
  for (const name of names) {
    const facts = valueFacts(name, properties, syntaxes);
    facts.functions.forEach((f) => functions.add(f));
    values.set(name, valueText(facts));
  }
  lines.push("", "[known types]",
    "<units>=(px|em|rem|ex|rex|ch|rch|cap|rcap|ic|ric|lh|rlh|vw|vh|vi|vb|vmin|vmax|svw|svh|svi|svb|svmin|svmax|lvw|lvh|lvi|lvb|lvmin|lvmax|dvw|dvh|dvi|dvb|dvmin|dvmax|cqw|cqh|cqi|cqb|cqmin|cqmax|cm|mm|q|in|pt|pc)",
    "<number>=[\\+\\-]?([0-9]+(\\.[0-9]*)?|\\.[0-9]+)([eE][\\+\\-]?[0-9]+)?",
    "<angle>=<number>(deg|grad|rad|turn)",
    "<time>=<number>(ms|s)",
    "<resolution>=<number>(dpi|dpcm|dppx|x)",
    "<flex>=<number>fr",
    "<custom-ident>=-?[a-zA-Z_][a-zA-Z0-9_\\-]*",
    "<dashed-ident>=--[a-zA-Z0-9_\\-]+",
    "<family-name>=<string>|-?[a-zA-Z_][a-zA-Z0-9_\\-]*(\\s+-?[a-zA-Z_][a-zA-Z0-9_\\-]*)*",
    "<any-value>=.*");
  for (const fn of [...functions].sort()) lines.push(`<fn-${fn}>=${fn.replace(/-/g, "\\-")}\\(.*\\)`);
  for (const name of names) {
    const p = properties[name];
    lines.push("", `[${name}]`, `initial=${initialValue(name, properties, syntaxes)}`,
      `group=${p.groups?.[0] ?? "Other"}`, `inherited=${p.inherited ? 1 : 0}`, "multiple=1", `value1=${values.get(name)}`);
  }
  if (prefixed.size) {
    lines.push("", "[prefixed]");
    for (const [name, engines] of [...prefixed].sort()) lines.push(`${name}=${[...engines].sort().join(" ")}`);
  }
  return lines.join("\n") + "\n";
}

function main() {
  const require = fetchPackages();
  const properties = require("mdn-data/css/properties.json");
  const syntaxes = require("mdn-data/css/syntaxes.json");
  const selectors = require("mdn-data/css/selectors.json");
  const bcd = require("@mdn/browser-compat-data");
  const { features } = require("web-features");
  const banner = `; Generated by scripts/generate-modern-definitions.mjs; do not edit. Data: ${Object.entries(PACKAGES)
    .map(([n, v]) => `${n} ${v}`).join(", ")}.`;
  const standard = Object.keys(properties)
    // Unprefixed properties the data marks non-standard (zoom, color-adjust)
    // are still ones browsers take; they are listed so they never read as
    // unknown.
    .filter((n) => !n.startsWith("-"))
    .sort();
  // Properties a browser takes that the syntax data does not describe
  // (color-adjust): listed with any value, so they never read as unknown.
  for (const [name, entry] of Object.entries(bcd.css.properties)) {
    if (name.startsWith("-") || properties[name]) continue;
    if (!Object.keys(ENGINES).some((b) => supported(entry.__compat, b))) continue;
    properties[name] = { syntax: "<declaration-value>", initial: "", inherited: false, groups: ["Other"] };
    standard.push(name);
  }
  standard.sort();
  const pseudo = [...new Set(Object.keys(selectors)
    .filter((s) => s.startsWith(":") && selectors[s].status !== "nonstandard")
    // Pseudo-elements are listed with one colon: the definition reads "::x" as ":x".
    .map((s) => s.replace(/\(\)$/, "").replace(/^::/, ":").toLowerCase()))].sort();
  const prefixed = prefixedNames(bcd);
  const compat = (n) => bcd.css.properties[n]?.__compat;
  const wide = widelyAvailable(features);
  const current = (b) => Object.entries(bcd.browsers[b].releases).find(([, r]) => r.status === "current")?.[0];
  const defs = [
    { file: "CSS (current).def", title: "CSS as the standards define it today", icon: "w3c", names: standard },
    {
      file: "Baseline (widely available).def", title: "CSS that every major browser has supported for 30 months",
      icon: "w3c", names: standard.filter((n) => wide.has(`css.properties.${n}`)),
    },
  ];
  for (const [browser, engine] of Object.entries(ENGINES)) {
    const name = browser[0].toUpperCase() + browser.slice(1);
    defs.push({
      file: `${name}.def`, title: `${name} ${current(browser)}`, icon: browser, engine,
      names: standard.filter((n) => supported(compat(n), browser)),
    });
  }
  for (const def of defs) {
    fs.writeFileSync(path.join(OUT, def.file),
      definitionText({ ...def, properties, syntaxes, pseudo, prefixed, banner }));
    console.log(`${def.file}: ${def.names.length} properties`);
  }
  writeSupportColumns(standard, compat);
}

// Adds today's browsers to the support file (the property help strip's
// columns): every section keeps its lines and gains Chrome, Firefox and
// Safari; a property the file lacks gets a section of its own. The historic
// columns of a new section read "not supported" (their key is absent).
function writeSupportColumns(standard, compat) {
  const file = path.join(OUT, "property.dat");
  const lines = fs.readFileSync(file, "utf8").split(/\r?\n/);
  const browserKeys = { Chrome: "chrome", Firefox: "firefox", Safari: "safari" };
  const level = (name, browser) => (supported(compat(name), browser) ? "Y" : "N");
  const out = [];
  const seen = new Set();
  let section = null;
  const closeSection = () => {
    if (section === null) return;
    for (const [key, browser] of Object.entries(browserKeys)) out.push(`${key}=${level(section, browser)}`);
    section = null;
  };
  for (const line of lines) {
    const head = line.match(/^\[(.+)\]\s*$/);
    if (head) {
      while (out.length && out[out.length - 1] === "") out.pop();
      closeSection();
      if (out.length) out.push("");
      section = head[1].trim().toLowerCase();
      seen.add(section);
      out.push(line);
    } else if (!/^(Chrome|Firefox|Safari)=/i.test(line)) {
      out.push(line);
    }
  }
  while (out.length && out[out.length - 1] === "") out.pop();
  closeSection();
  for (const name of standard.filter((n) => !seen.has(n))) {
    out.push("", `[${name}]`);
    for (const [key, browser] of Object.entries(browserKeys)) out.push(`${key}=${level(name, browser)}`);
  }
  fs.writeFileSync(file, out.join("\n") + "\n");
}

main();
