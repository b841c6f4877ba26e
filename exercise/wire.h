#pragma once
// Binding a mechanism's data to the page being described: the page's wiring calls bind(page, spec)
// once the window is built.
#include "page/desc.h"
#include "page/pagewindow.h"

namespace exercise {

template <class Spec>
void wire(page::PageDesc& d, Spec spec)
{
    d.wire([spec = std::move(spec)](page::PageWindow& w) { bind(w, spec); });
}

} // namespace exercise
