#pragma once

// Fragments: pieces of layout kept in a fragment file and included by name
// wherever elements of a layout stand.
//
//   <fragments>
//     <fragment name="Footer" params="link"> elements </fragment>
//   </fragments>
//
//   <include file="Frame2010.xml" fragment="Footer" link="https://..."/>

#include "engine/LayoutElement.h"

#include <functional>
#include <memory>

namespace pelmora::engine::reading {

// The empty store of fragment files that the source of a layout starts with.
std::shared_ptr<IncludedFiles> NewIncludedFiles();

// Visits the elements inside parent in order, each with the source it was
// read from. An <include> is replaced by the elements of its fragment (read
// from the fragment file, with the include's parameters). Loose text is an
// error, and so are fragments that include each other so often that the
// layout grows past the elements a layout may hold.
using ChildVisitor = std::function<void(const Source&, pugi::xml_node)>;
void ForEachChild(const Source& source, pugi::xml_node parent, const ChildVisitor& visit);

} // namespace pelmora::engine::reading
