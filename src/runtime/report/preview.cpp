/*
 * Runs a window over pages already laid out and answers whether the user asked to print; the
 * printing itself is left to the caller. Buttons and keys change only a page index, and the page
 * view, the page label and the enabled states read that index through callbacks.
 */
#include "runtime/report/preview.h"

#include <algorithm>

#include "runtime/ui/control_state.h"
#include "runtime/ui/window.h"
#include "runtime/values/strings.h"

namespace cuvela {
namespace {

Control pageView(std::function<const Page*()> page, std::function<int()> zoom) {
  Control view = makeControl(ControlKind::PageView);
  view.state().page = std::move(page);
  view.state().zoom = std::move(zoom);
  return view;
}

/// The zoom at which the whole page fits the view.
constexpr int wholePage = 0;

// Serves for one `run`. The callbacks hold `this`, and the document is kept by reference, so both
// must last until the window closes.
class Preview {
 public:
  Preview(const Document& document, int zoom) : document_{document} { zoom_.assign(zoom); }

  PreviewAnswer run() {
    Window window{document_.title.empty() ? "Vista Previa" : concat("Vista Previa - ", document_.title)};
    // Keys have no enabled state as the buttons do, so they may ask for a page out of range;
    // `turnTo` brings it back.
    window.onKey("PgDown", [this] { turnTo(page_ + 1); });
    window.onKey("PgUp", [this] { turnTo(page_ - 1); });
    for (const char* key : {"Home", "Ctrl+Home"}) window.onKey(key, [this] { turnTo(0); });
    for (const char* key : {"End", "Ctrl+End"}) window.onKey(key, [this] { turnTo(last()); });
    window.onKey("Esc", [&window] { window.close(); });
    std::vector<Choice> zooms;
    for (const int percent : {50, 75, 100, 125, 150, 200}) zooms.push_back({concat(percent, " %"), percent});
    zooms.push_back({"Página completa", wholePage});
    window.run(Rows{
        Line{
            button("Primera", Icon::First, [this] { turnTo(0); }).enabledWhen([this] { return page_ > 0; }),
            button("Anterior", Icon::Previous, [this] { turnTo(page_ - 1); }).enabledWhen([this] { return page_ > 0; }),
            display("", [this] { return concat("Página ", page_ + 1, " de ", pageCount()); }).width(16),
            button("Siguiente", Icon::Next, [this] { turnTo(page_ + 1); }).enabledWhen([this] {
              return page_ < last();
            }),
            button("Última", Icon::Last, [this] { turnTo(last()); }).enabledWhen([this] { return page_ < last(); }),
            dropList("Zoom:", zoom_, zooms),
            stretch(),
            button("Imprimir...", Icon::Print,
                   [&] {
                     // Set before closing, as `run` returns it afterwards; closing in another way
                     // leaves `Closed`.
                     answer_ = PreviewAnswer::Print;
                     window.close();
                   })
                .asDefault(),
            closeButton("Cerrar"),
        },
        pageView([this] { return pageCount() ? &document_.pages[page_] : nullptr; },
                 [this] { return static_cast<int>(zoom_.value().toInteger()); }),
    });
    return answer_;
  }

 private:
  int pageCount() const { return static_cast<int>(document_.pages.size()); }
  // Zero for an empty document too, since `std::clamp` needs an upper bound no lower than its
  // lower one.
  int last() const { return std::max(0, pageCount() - 1); }
  // With three pages, asking for page 3 from the last one stays at index 2, and -1 gives 0.
  void turnTo(int page) { page_ = std::clamp(page, 0, last()); }

  const Document& document_;
  Long zoom_;
  int page_ = 0;
  PreviewAnswer answer_ = PreviewAnswer::Closed;
};

}  // namespace

PreviewAnswer PRINTPREVIEW(const Document& document, int zoom) { return Preview{document, zoom}.run(); }

}  // namespace cuvela
