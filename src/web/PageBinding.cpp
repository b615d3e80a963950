// The page's own texts and the messages made from templates, for texts.js:
// a message the core made from a template is translated by its template, and
// the core puts the value back, as the desktop's windows do.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>

#include "config/rules/RuleMessages.h"
#include "web/JsValues.h"
#include "web/PageTexts.h"

namespace camtune::web {
namespace {

// {title, language, dropHint, coreFailed}: the page's texts that no desktop window has.
val PageTexts() {
  return NamedTexts(
      {{"title", kPageTitle}, {"language", kPageLanguage}, {"dropHint", kDropHint}, {"coreFailed", kCoreFailed}});
}

// {source, value}: the template a message was made from and its value; null
// for a message that is a text of its own.
val MessageTemplate(const std::string& text) {
  const auto made = msg::TemplateOf(text);
  if (!made) return val::null();
  val out = val::object();
  out.set("source", StringOf(made->source));
  out.set("value", StringOf(made->value));
  return out;
}

std::string FillTemplate(const std::string& text, const std::string& value) { return msg::FillTemplate(text, value); }

}  // namespace
}  // namespace camtune::web

EMSCRIPTEN_BINDINGS(camtune_page) {
  emscripten::function("pageTexts", &camtune::web::PageTexts);
  emscripten::function("messageTemplate", &camtune::web::MessageTemplate);
  emscripten::function("fillTemplate", &camtune::web::FillTemplate);
}
