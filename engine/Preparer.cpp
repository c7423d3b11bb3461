#include "engine/Preparer.h"

#include "engine/SharedRules.h"

#include "engine/BandRenderer.h"
#include "engine/FontMap.h"
#include "engine/PackedSheet.h"
#include "engine/TextSetting.h"
#include "files/ShownText.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <span>

namespace pelmora::engine {

namespace {

constexpr double Epsilon = 0.01;
// The line that opens a sheet on which a schedule continues.
constexpr double ContinuedTitleHeight = 5;
constexpr int ContinuedTitlePixelSize = 12;
// How far below a band's first text its schedule's heading may stand and
// still open the band.
constexpr double HeadingReach = 1;

void ForEachSubreport(const std::vector<LayoutObject>& objects, const std::function<void(const Page&)>& visit);

void ForEachPage(const Page& page, const std::function<void(const Page&)>& visit)
{
    visit(page);
    auto bandObjects = [&](const Band& b) { ForEachSubreport(b.objects, [&](const Page& p) { ForEachPage(p, visit); }); };
    if (page.title) bandObjects(*page.title);
    if (page.pageFooter) bandObjects(*page.pageFooter);
    for (const DataBand& d : page.dataBands) {
        bandObjects(d);
        if (d.header) bandObjects(*d.header);
        if (d.footer) bandObjects(*d.footer);
        for (const GroupBands& g : d.groups) {
            if (g.header) bandObjects(*g.header);
            if (g.footer) bandObjects(*g.footer);
        }
    }
}

void ForEachSubreport(const std::vector<LayoutObject>& objects, const std::function<void(const Page&)>& visit)
{
    for (const LayoutObject& o : objects)
        if (const auto* s = std::get_if<SubreportObject>(&o)) visit(*s->page);
}

// An item moved down the sheet.
PreparedItem Moved(PreparedItem item, double down)
{
    std::visit(
        [&](auto& i) {
            using T = std::decay_t<decltype(i)>;
            if constexpr (std::is_same_v<T, PreparedLine>) {
                i.from.ry() += down;
                i.to.ry() += down;
            } else {
                i.box.translate(0, down);
            }
        },
        item);
    return item;
}

// Whether the objects open with a schedule's heading: whether one stands at
// the top of their texts. None when they hold no text (a container).
std::optional<bool> OpensWithHeading(const std::vector<LayoutObject>& objects)
{
    double top = 1e9, heading = 1e9;
    for (const LayoutObject& o : objects)
        if (const auto* t = std::get_if<TextObject>(&o)) {
            top = std::min(top, t->box.top());
            if (!t->schedule.empty()) heading = std::min(heading, t->box.top());
        }
    if (top == 1e9) return std::nullopt;
    return heading <= top + HeadingReach;
}

// Where the bands have taken a data set: how often it was started at its
// first record and how many records it moved on since. A data set's record
// follows from these two alone.
struct Walk {
    long starts = 0;
    long steps = 0;
};

// The records a data band walks: those of its data set, or, for a band that
// had no data set when preparation began, as many empty records as its row
// count asks for.
struct BandSource {
    UserDataSet* dataSet = nullptr;
    Walk* walk = nullptr; // shared by every band of the data set
    int emptyRecords = 0;
    int emptyIndex = 0;
    bool removed = false;
    std::vector<LayoutObject> liveObjects; // the band's objects as its row-style hook leaves them

    bool Active() const { return !removed && (dataSet || emptyRecords > 0); }
    void First()
    {
        if (!dataSet) return void(emptyIndex = 0);
        dataSet->first();
        ++walk->starts;
        walk->steps = 0;
    }
    void Next()
    {
        if (!dataSet) return void(++emptyIndex);
        dataSet->next();
        ++walk->steps;
    }
    bool Eof() const { return dataSet ? dataSet->eof() : emptyIndex >= emptyRecords; }
    bool ContinuesRecord() const { return dataSet && dataSet->continuesRecord && dataSet->continuesRecord(); }
};

class Preparation final : public PageHookContext {
public:
    Preparation(const Report& report, DataSetRegistry& dataSets, const Hooks& hooks, const std::optional<PageSetup>& setup,
                const SheetSink& sink)
        : report_(report), dataSets_(dataSets), hooks_(hooks), setup_(setup), sink_(sink)
    {
        InstallFontSubstitutions();
        for (const auto& page : report.pages) ForEachPage(*page, [&](const Page& p) { Attach(p); });
    }

    PreparedReport Run()
    {
        for (const auto& page : report_.pages) {
            page_ = page.get();
            // A page that may print nothing opens its sheet with the first
            // band that prints; its title always prints.
            if (page->skipEmpty && !page->title) sheetAwaited_ = true;
            else if (!page->printOnPreviousPage || result_.sheets.empty()) NewSheet();
            previous_.reset(); // a band keeps with a band of its own page
            xBase_ = Margins(*page).left();
            if (page->title) {
                sheetOpened_ = true; // the return's title opens the sheet
                Print(*page->title, page->title->objects);
            }
            for (const DataBand& band : page->dataBands) PrintDataBand(band);
            if (!page->afterPrintHook.empty()) hooks_.page.at(page->afterPrintHook)(*this);
        }
        FinishSheet();
        // The sheets not handed on yet, numbered now that their number is known.
        for (std::size_t sheet = handedOn_; sheet < result_.sheets.size(); ++sheet) {
            if (const auto it = packed_.find(sheet); it != packed_.end()) {
                result_.sheets[sheet] = it->second.Unpack();
                packed_.erase(it);
            }
            NumberSheet(sheet);
            MergeSharedRules(result_.sheets[sheet]);
            if (sink_) HandOn(sheet);
        }
        result_.name = report_.name;
        result_.style = report_.style;
        const Page& first = *report_.pages.front();
        result_.setup = PageSetup{Paper(first), Margins(first)};
        return std::move(result_);
    }

    // PageHookContext
    std::optional<std::string> Value(const std::string& dataSet, const std::string& field) override
    {
        return Lookup(FieldRef{dataSet, field});
    }

    void RemoveDataSet(const std::string& bandName) override
    {
        const auto it = bandsByName_.find(bandName);
        if (it == bandsByName_.end())
            throw PreparationError("The layout has no data band named " + QuotedValue(bandName));
        sources_[it->second].removed = true;
    }

    void SuppressPage(const std::string& pageName) override
    {
        const auto it = pagesByName_.find(pageName);
        if (it == pagesByName_.end()) throw PreparationError("The layout has no page named " + QuotedValue(pageName));
        for (const DataBand& band : it->second->dataBands) sources_[&band].removed = true;
        hiddenFooters_.insert(it->second);
    }

    std::vector<std::string> PageNames() const override
    {
        std::vector<std::string> names;
        for (const auto& page : report_.pages) names.push_back(page->name);
        return names;
    }

private:
    struct Pending {
        const Band* band;
        const std::vector<LayoutObject>* objects;
        RenderedBand rendered; // taken when it is placed
    };

    // A place on the sheets: the sheet, how many items it held and how far
    // down it was filled. What was placed since can move to a new sheet whole.
    struct Mark {
        std::size_t sheet = 0;
        std::size_t item = 0;
        double y = 0;
        bool withHeader = false; // what follows begins with its list's header
        double top = 0;          // where the sheet's own bands began then
    };

    class RowStyle final : public RowStyleContext {
    public:
        RowStyle(Preparation& p, const DataBand& band) : p_(p), band_(band) {}
        std::optional<std::string> Value(const std::string& field) override
        {
            return p_.Lookup(FieldRef{band_.dataSet, field});
        }
        TextObject& Text(const std::string& name) override
        {
            for (LayoutObject& o : p_.sources_[&band_].liveObjects)
                if (auto* t = std::get_if<TextObject>(&o); t && t->name == name) return *t;
            throw PreparationError("The data band " + QuotedValue(band_.name) + " has no text named "
                                   + QuotedValue(name));
        }

    private:
        Preparation& p_;
        const DataBand& band_;
    };

    void Attach(const Page& page)
    {
        if (!page.name.empty()) pagesByName_.emplace(page.name, &page);
        if (!page.afterPrintHook.empty() && !hooks_.page.count(page.afterPrintHook))
            throw PreparationError("The report form has no page hook named " + QuotedValue(page.afterPrintHook));
        for (const DataBand& band : page.dataBands) {
            BandSource& source = sources_[&band];
            if (!band.name.empty()) bandsByName_.emplace(band.name, &band);
            if (band.dataSet.empty()) {
                source.emptyRecords = band.rowCount;
            } else {
                const auto it = dataSets_.find(band.dataSet);
                if (it == dataSets_.end())
                    throw PreparationError("The report form has no data set named " + QuotedValue(band.dataSet));
                if (band.rowCount == 0 && it->second.endless)
                    throw PreparationError("A list of the report does not end: band " + QuotedValue(band.name)
                                           + " prints every record of " + QuotedValue(band.dataSet)
                                           + ", a single record that never ends");
                source.dataSet = &it->second;
                source.walk = &walks_[&it->second];
            }
            if (!band.rowStyleHook.empty()) {
                if (!hooks_.rowStyle.count(band.rowStyleHook))
                    throw PreparationError("The report form has no row-style hook named "
                                           + QuotedValue(band.rowStyleHook));
                source.liveObjects = band.objects;
            }
        }
    }

    std::optional<std::string> Lookup(const FieldRef& field)
    {
        const auto it = dataSets_.find(field.dataSet);
        if (it == dataSets_.end())
            throw PreparationError("The report form has no data set named " + QuotedValue(field.dataSet));
        return it->second.getValue(field.field);
    }

    QSizeF Paper(const Page& page) const { return setup_ ? setup_->paper : page.paper; }
    QMarginsF Margins(const Page& page) const { return setup_ ? setup_->margins : page.margins; }

    // Sheets ------------------------------------------------------------

    void NewSheet()
    {
        sheetAwaited_ = false;
        FinishSheet();
        result_.sheets.push_back(Sheet{Paper(*page_), {}});
        sheetOwners_.push_back(page_);
        y_ = Margins(*page_).top();
        contentTop_ = y_;
        limit_ = BodyLimit(*page_);
        bodyEmpty_ = true;
        sheetOpened_ = false;
    }

    // How far down the bands of a sheet that the page starts may reach.
    double BodyLimit(const Page& page) const
    {
        return Paper(page).height() - Margins(page).bottom() - (page.pageFooter ? page.pageFooter->height : 0);
    }

    bool Fits(double height) const { return bodyEmpty_ || y_ + height <= limit_ + Epsilon; }

    // The page footer of the design page that started the sheet stands at
    // its foot. Nothing more is placed on a finished sheet: it takes no more
    // room than its items need. The last finished sheet may still give its
    // last records to the next; the one before it is settled and goes to the
    // sink, unless it or one before it shows the number of sheets, which is
    // known only at the end: then it waits, packed.
    void FinishSheet()
    {
        if (result_.sheets.empty() || sheetFinished_ == result_.sheets.size()) return;
        sheetFinished_ = result_.sheets.size();
        bodyEnds_.push_back({result_.sheets.back().items.size(), y_});
        const Page* owner = sheetOwners_.back();
        if (owner->pageFooter && !hiddenFooters_.count(owner)) {
            const Band& footer = *owner->pageFooter;
            const QMarginsF m = Margins(*owner);
            Put(Render(footer.objects, footer.height), m.left(), Paper(*owner).height() - m.bottom() - footer.height);
        }
        const std::size_t sheet = result_.sheets.size() - 1;
        result_.sheets[sheet].items.shrink_to_fit();
        if (!sink_ || sheet == 0) return;
        const std::size_t settled = sheet - 1;
        if (handedOn_ != settled || ShowsSheetCount(settled)) {
            packed_.emplace(settled, PackedSheet(result_.sheets[settled]));
            result_.sheets[settled].items.clear();
            result_.sheets[settled].items.shrink_to_fit();
            return;
        }
        NumberSheet(settled);
        MergeSharedRules(result_.sheets[settled]);
        HandOn(settled);
    }

    // The texts of a sheet that show page numbers, in pageNumberItems_,
    // which lists them sheet by sheet.
    std::span<const std::pair<std::size_t, std::size_t>> PageNumberItems(std::size_t sheet) const
    {
        const auto of = [](const std::pair<std::size_t, std::size_t>& a, std::size_t s) { return a.first < s; };
        const auto first = std::lower_bound(pageNumberItems_.begin(), pageNumberItems_.end(), sheet, of);
        const auto last = std::lower_bound(first, pageNumberItems_.end(), sheet + 1, of);
        return {first, last};
    }

    bool ShowsSheetCount(std::size_t sheet) const
    {
        for (const auto& [s, item] : PageNumberItems(sheet))
            if (HasSheetCount(std::get<PreparedText>(result_.sheets[s].items[item]).text)) return true;
        return false;
    }

    // Fills in the page numbers of a sheet; before its shared rules are
    // merged, which may take items out.
    void NumberSheet(std::size_t sheet)
    {
        const int total = static_cast<int>(result_.sheets.size());
        for (const auto& [s, item] : PageNumberItems(sheet)) {
            auto& text = std::get<PreparedText>(result_.sheets[s].items[item]);
            text.text = FillPageNumbers(text.text, static_cast<int>(s) + 1, total);
            SetInBox(text);
        }
    }

    // Hands a finished sheet to the sink; the report keeps its paper.
    void HandOn(std::size_t sheet)
    {
        Sheet& handed = result_.sheets[sheet];
        sink_(std::move(handed));
        handed.items.clear();
        handed.items.shrink_to_fit();
        handedOn_ = sheet + 1;
    }

    // Bands -------------------------------------------------------------

    RenderedBand Render(const std::vector<LayoutObject>& objects, double height)
    {
        return RenderBand(objects, height, [this](const FieldRef& f) { return Lookup(f); }, cache_);
    }

    void Put(RenderedBand&& rendered, double x, double y)
    {
        Sheet& sheet = result_.sheets.back();
        const QPointF offset(x, y);
        // What follows belongs to the schedule of the band's lowest heading.
        double lowest = -1;
        for (const auto& [item, schedule] : rendered.headings)
            if (const double top = std::get<PreparedText>(rendered.items[item]).box.top(); top > lowest) {
                lowest = top;
                schedule_ = schedule;
            }
        for (std::size_t i = 0; i < rendered.items.size(); ++i) {
            if (std::find(rendered.pageNumberItems.begin(), rendered.pageNumberItems.end(), i)
                != rendered.pageNumberItems.end())
                pageNumberItems_.emplace_back(result_.sheets.size() - 1, sheet.items.size());
            std::visit(
                [&](auto& item) {
                    using T = std::decay_t<decltype(item)>;
                    if constexpr (std::is_same_v<T, PreparedLine>) {
                        item.from += offset;
                        item.to += offset;
                    } else {
                        item.box.translate(offset);
                    }
                },
                rendered.items[i]);
            sheet.items.push_back(std::move(rendered.items[i]));
        }
    }

    // Places a rendered band below what the sheet holds, on a new sheet when
    // it asks for one or does not fit.
    void Place(Pending&& p)
    {
        if (p.band->startNewSheet && !bodyEmpty_) NewSheet();
        if (!Fits(p.rendered.height)) NewSheet();
        PlaceHere(p);
    }

    // Places a rendered band below what the sheet holds; then prints its subreports.
    void PlaceHere(Pending& p)
    {
        if (!sheetOpened_) OpenSheet(OpensWithHeading(*p.objects));
        const double top = y_;
        const std::size_t sheet = result_.sheets.size();
        const double height = p.rendered.height;
        if (height > 0 || !p.rendered.items.empty()) bodyEmpty_ = false;
        Put(std::move(p.rendered), xBase_, top);
        y_ += height;

        std::vector<const SubreportObject*> subreports;
        for (const LayoutObject& o : *p.objects)
            if (const auto* s = std::get_if<SubreportObject>(&o)) subreports.push_back(s);
        if (subreports.empty()) return;
        std::stable_sort(subreports.begin(), subreports.end(),
                         [](const SubreportObject* a, const SubreportObject* b) { return a->pos.y() < b->pos.y(); });
        bool first = true;
        for (const SubreportObject* s : subreports) {
            if (result_.sheets.size() == sheet) y_ = first ? top + s->pos.y() : std::max(y_, top + s->pos.y());
            first = false;
            const double x = xBase_;
            xBase_ += s->pos.x();
            ++subreportDepth_;
            for (const DataBand& band : s->page->dataBands) PrintDataBand(band);
            --subreportDepth_;
            xBase_ = x;
        }
        if (result_.sheets.size() == sheet) y_ = std::max(y_, top + height);
    }

    void Print(const Band& band, const std::vector<LayoutObject>& objects)
    {
        Place(Pending{&band, &objects, Render(objects, band.height)});
    }

    // Lists across sheets ----------------------------------------------

    Mark Here(bool withHeader) const
    {
        return Mark{result_.sheets.size() - 1, result_.sheets.back().items.size(), y_, withHeader, contentTop_};
    }

    // Makes room for a band of a list where it asks for a new sheet or does
    // not fit. A band that keeps with what was placed since a mark of
    // `keepWith` takes that along to the new sheet, from the first mark it
    // can; once the list has begun, a new sheet opens with the list's column
    // captions.
    void MakeRoomInList(const DataBand& list, const Pending& p, bool begun, std::initializer_list<Mark*> keepWith)
    {
        const bool asked = (p.band->startNewSheet && !bodyEmpty_) || sheetAwaited_;
        if (!asked && Fits(p.rendered.height)) return;
        if (!asked)
            for (Mark* mark : keepWith)
                if (mark && CanCarry(list, *mark, p.rendered.height)) return CarryToNewSheet(list, *mark);
        NewSheet();
        if (begun) PutContinuedHeader(list);
    }

    // Whether what was placed since the mark, with a band of that height
    // below it, fits a new sheet, and moving it there leaves something on
    // this one.
    bool CanCarry(const DataBand& list, const Mark& mark, double height) const
    {
        if (mark.sheet + 1 != result_.sheets.size() || mark.y <= contentTop_ + Epsilon) return false;
        const double captions = !mark.withHeader && list.continuedHeader ? list.continuedHeader->height : 0;
        const bool titled = !schedule_.empty()
                            && !(mark.withHeader && OpensWithHeading(list.header->objects).value_or(false));
        return (titled ? ContinuedTitleHeight : 0) + captions + (y_ - mark.y) + height
               <= BodyLimit(*page_) - Margins(*page_).top() + Epsilon;
    }

    // Moves what was placed since the mark to a new sheet, below the list's
    // captions unless it begins with the list's header; the mark moves with it.
    void CarryToNewSheet(const DataBand& list, Mark& mark)
    {
        MoveToNewSheet(mark, [&] {
            if (!mark.withHeader) PutContinuedHeader(list);
            else OpenSheet(OpensWithHeading(list.header->objects));
        });
    }

    // Where the first record of a band that keeps with the band printed
    // before it does not fit, that band comes along to the new sheet, where
    // all of it fits there and something of this sheet stays behind.
    void CarryPreviousAlong(double height)
    {
        if (!previous_ || sheetAwaited_ || subreportDepth_ > 0 || Fits(height)) return;
        Mark& mark = previous_->mark;
        if (mark.sheet + 1 != result_.sheets.size() || mark.y <= contentTop_ + Epsilon) return;
        const bool heading = OpensWithHeading(*previous_->opening).value_or(false);
        const double title = !schedule_.empty() && !heading ? ContinuedTitleHeight : 0;
        if (title + (y_ - mark.y) + height > BodyLimit(*page_) - Margins(*page_).top() + Epsilon) return;
        MoveToNewSheet(mark, [&] { OpenSheet(heading); });
    }

    // Moves what was placed since the mark to a new sheet, below what open
    // puts atop it; the mark moves with it.
    void MoveToNewSheet(Mark& mark, const std::function<void()>& open)
    {
        std::vector<PreparedItem>& items = result_.sheets.back().items;
        RenderedBand carried;
        carried.items.assign(std::make_move_iterator(items.begin() + mark.item), std::make_move_iterator(items.end()));
        items.erase(items.begin() + mark.item, items.end());
        while (!pageNumberItems_.empty() && pageNumberItems_.back().first == mark.sheet
               && pageNumberItems_.back().second >= mark.item) {
            carried.pageNumberItems.push_back(pageNumberItems_.back().second - mark.item);
            pageNumberItems_.pop_back();
        }
        carried.height = y_ - mark.y;
        y_ = mark.y; // where the old sheet's bands now end
        NewSheet();
        open();
        const Mark moved = Here(mark.withHeader);
        const double height = carried.height;
        Put(std::move(carried), 0, y_ - mark.y);
        y_ += height;
        bodyEmpty_ = false;
        mark = moved;
    }

    // Where a list's last record opens a sheet alone, below the list's
    // captions, the record before it, at the foot of the sheet before, comes
    // along when all fits, so that the last does not stand alone; with the
    // list's header, the header opens the sheet in place of the captions.
    // Returns whether it came.
    bool PullRecordAlong(const DataBand& list, const Mark& before, const Mark& last, double below)
    {
        const std::size_t sheet = result_.sheets.size() - 1;
        if (last.sheet != sheet || before.sheet + 1 != sheet || last.y > contentTop_ + Epsilon
            || before.y <= before.top + Epsilon)
            return false;
        if (before.withHeader && !OpensWithHeading(list.header->objects).value_or(false)) return false;
        const auto [footerAt, bodyEnd] = bodyEnds_[before.sheet];
        const double height = bodyEnd - before.y;
        const std::size_t at = before.withHeader ? 0 : last.item; // the captions give way to the header
        const double top = before.withHeader ? Margins(*page_).top() : last.y;
        if (top + height + (y_ - last.y) + below > limit_ + Epsilon) return false;

        std::vector<PreparedItem>& from = result_.sheets[before.sheet].items;
        std::vector<PreparedItem>& to = result_.sheets[sheet].items;
        const std::size_t count = footerAt - before.item;
        std::vector<PreparedItem> moved(std::make_move_iterator(from.begin() + before.item),
                                        std::make_move_iterator(from.begin() + footerAt));
        from.erase(from.begin() + before.item, from.begin() + footerAt);
        bodyEnds_[before.sheet] = {before.item, before.y};
        to.erase(to.begin() + at, to.begin() + last.item);
        for (auto it = to.begin() + at; it != to.end(); ++it) *it = Moved(*it, top + height - last.y);
        for (PreparedItem& item : moved) item = Moved(item, top - before.y);
        to.insert(to.begin() + at, std::make_move_iterator(moved.begin()), std::make_move_iterator(moved.end()));
        for (auto& [s, item] : pageNumberItems_) {
            if (s == before.sheet && item >= footerAt) item -= count;
            else if (s == before.sheet && item >= before.item) s = sheet, item = at + (item - before.item);
            else if (s == sheet && item >= last.item) item = item - (last.item - at) + count;
        }
        y_ += top + height - last.y;
        if (before.withHeader) contentTop_ = top;
        return true;
    }

    // The first band of a sheet that shows whether it opens with a heading
    // opens the sheet: one that does not opens with the line that names the
    // schedule it continues.
    void OpenSheet(std::optional<bool> withHeading)
    {
        if (sheetOpened_ || !withHeading) return;
        sheetOpened_ = true;
        if (*withHeading || schedule_.empty()) return;
        if (continuedTitle_.empty()) {
            TextObject title;
            title.style = report_.style;
            title.style.bold = true;
            title.style.pixelSize = ContinuedTitlePixelSize;
            title.frame = Frame{true, true, true, true, 1};
            continuedTitle_.emplace_back(std::move(title));
        }
        TextObject& title = std::get<TextObject>(continuedTitle_.front());
        title.box = QRectF(0, 0, Paper(*page_).width() - Margins(*page_).right() - xBase_, ContinuedTitleHeight);
        title.text = schedule_ + " (continued)";
        RenderedBand rendered = Render(continuedTitle_, ContinuedTitleHeight);
        const double height = rendered.height;
        Put(std::move(rendered), xBase_, y_);
        y_ += height;
        bodyEmpty_ = false;
        contentTop_ = y_;
    }

    void PutContinuedHeader(const DataBand& list)
    {
        OpenSheet(false);
        if (!list.continuedHeader) return;
        RenderedBand rendered = Render(list.continuedHeader->objects, list.continuedHeader->height);
        const double height = rendered.height;
        Put(std::move(rendered), xBase_, y_);
        y_ += height;
        bodyEmpty_ = false;
        contentTop_ = y_;
    }

    // Prints a band of a list: its header, a group band or its footer.
    void PrintInList(const DataBand& list, const Band& band, bool begun, std::initializer_list<Mark*> keepWith)
    {
        Pending p{&band, &band.objects, Render(band.objects, band.height)};
        MakeRoomInList(list, p, begun, keepWith);
        PlaceHere(p);
    }

    const std::vector<LayoutObject>& ObjectsOf(const DataBand& band)
    {
        const BandSource& source = sources_[&band];
        return band.rowStyleHook.empty() ? band.objects : source.liveObjects;
    }

    // The first group level whose condition value differs from the one
    // remembered, or the number of levels when none does.
    std::size_t ChangedGroup(const DataBand& band, const std::vector<std::optional<std::string>>& values)
    {
        for (std::size_t g = 0; g < band.groups.size(); ++g)
            if (Lookup(band.groups[g].condition) != values[g]) return g;
        return band.groups.size();
    }

    // The bands that a record of a list prints, rendered: the list's header
    // before its first record, the headers of the groups that begin at it,
    // and its own band, as its row-style hook leaves it.
    std::vector<Pending> RecordBands(const DataBand& band, bool first,
                                     std::vector<std::optional<std::string>>& groupValues)
    {
        std::vector<Pending> pending;
        if (first && band.header) pending.push_back({&*band.header, &band.header->objects, {}});
        const std::size_t changed = first ? 0 : ChangedGroup(band, groupValues);
        for (std::size_t g = changed; g < band.groups.size(); ++g) {
            groupValues[g] = Lookup(band.groups[g].condition);
            if (const auto& h = band.groups[g].header) pending.push_back({&*h, &h->objects, {}});
        }
        if (!band.rowStyleHook.empty()) {
            RowStyle context(*this, band);
            hooks_.rowStyle.at(band.rowStyleHook)(context);
            cache_.Forget(ObjectsOf(band));
        }
        pending.push_back({&band, &ObjectsOf(band), {}});
        for (Pending& p : pending) p.rendered = Render(*p.objects, p.band->height);
        return pending;
    }

    void PrintDataBand(const DataBand& band)
    {
        BandSource& source = sources_[&band];
        if (!source.Active()) return;
        source.First();
        int printed = 0;
        std::vector<std::optional<std::string>> groupValues(band.groups.size());
        auto more = [&] { return !source.Eof() && (band.rowCount == 0 || printed < band.rowCount); };
        // A band inside the record (a container's table) may walk the same
        // data set from its first record, leaving it steps records on. When
        // two records in a row leave it at the same step, the data set is
        // back where it was a record ago and the band would print it for
        // ever (a list with a gap in its rows below a container of its own).
        long stepsAfterRestart = -1; // none: the last record did not start the data set afresh
        // A sheet never begins with a record that continues the one before
        // it, nor with the footer: each keeps with the run of bands placed
        // since the last record that continues none began.
        bool begun = false; // a band of the list stands on the sheets
        Mark run;
        // Of the records before the last that continue none, the nearest first.
        std::optional<Mark> runBefore, secondBefore, thirdBefore;
        while (more()) {
            const long startsBefore = source.walk ? source.walk->starts : 0;
            const bool continues = printed > 0 && source.ContinuesRecord();
            std::vector<Pending> pending = RecordBands(band, printed == 0, groupValues);
            double height = 0;
            for (const Pending& p : pending) height += p.rendered.height;
            if (printed == 0 && band.keepWithPrevious && !pending.front().band->startNewSheet) CarryPreviousAlong(height);
            // A header that keeps with its band moves to the next sheet with it.
            if (band.keepHeader && pending.size() > 1 && !Fits(height) && !pending.front().band->startNewSheet) {
                NewSheet();
                if (begun) PutContinuedHeader(band);
            }
            for (std::size_t i = 0; i < pending.size(); ++i) {
                MakeRoomInList(band, pending[i], begun, {continues ? &run : nullptr});
                if (i == 0 && !continues) {
                    if (printed > 0) thirdBefore = secondBefore, secondBefore = runBefore, runBefore = run;
                    run = Here(printed == 0 && band.header);
                }
                PlaceHere(pending[i]);
                begun = true;
            }
            ++printed;
            source.Next();
            if (source.walk && source.walk->starts != startsBefore) {
                if (stepsAfterRestart == source.walk->steps && more())
                    throw PreparationError("A list of the report does not end: band " + QuotedValue(band.name)
                                           + " prints the same records of " + QuotedValue(band.dataSet)
                                           + " again and again");
                stepsAfterRestart = source.walk->steps;
            } else {
                stepsAfterRestart = -1;
            }
            if (!band.groups.empty()) {
                const std::size_t ended = more() ? ChangedGroup(band, groupValues) : 0;
                for (std::size_t g = band.groups.size(); g-- > ended;)
                    if (const auto& f = band.groups[g].footer) PrintInList(band, *f, begun, {});
            }
        }
        // The last record does not stand alone on a sheet, with the footer
        // or without: the record before it joins it there where that leaves
        // two records behind, or none (the list's header goes too), or the
        // footer takes both along where it must take the last.
        const double footer = band.footer ? Render(band.footer->objects, band.footer->height).height : 0;
        const bool leavesTwoOrNone =
            runBefore && (runBefore->withHeader || (thirdBefore && thirdBefore->sheet == runBefore->sheet));
        const bool pulled = leavesTwoOrNone && PullRecordAlong(band, *runBefore, run, footer);
        if (printed > 0 && band.footer)
            PrintInList(band, *band.footer, begun, pulled ? std::initializer_list<Mark*>{}
                                                          : std::initializer_list<Mark*>{leavesTwoOrNone ? &*runBefore : nullptr, &run});
        // A band of one record is what a band that keeps with it may take along.
        if (printed > 0 && subreportDepth_ == 0)
            previous_ = printed == 1 ? std::optional<PrintedBand>({run, band.header ? &band.header->objects : &ObjectsOf(band)})
                                     : std::nullopt;
    }

    const Report& report_;
    DataSetRegistry& dataSets_;
    const Hooks& hooks_;
    const std::optional<PageSetup>& setup_;
    const SheetSink& sink_;
    std::size_t handedOn_ = 0; // the sheets before it went to the sink
    std::map<std::size_t, PackedSheet> packed_; // sheets waiting for the number of sheets, by number

    std::map<const DataBand*, BandSource> sources_;
    std::map<const UserDataSet*, Walk> walks_;
    std::map<std::string, const DataBand*> bandsByName_;
    std::map<std::string, const Page*> pagesByName_;
    std::set<const Page*> hiddenFooters_;
    BandCache cache_;

    PreparedReport result_;
    std::vector<const Page*> sheetOwners_;
    // Of each finished sheet: where its page footer's items begin and how far down its bands reached.
    std::vector<std::pair<std::size_t, double>> bodyEnds_;
    std::vector<std::pair<std::size_t, std::size_t>> pageNumberItems_;
    std::size_t sheetFinished_ = 0;
    const Page* page_ = nullptr;
    double xBase_ = 0;
    double y_ = 0;
    double contentTop_ = 0; // where the sheet's own bands begin, below a list's repeated captions
    double limit_ = 0;
    bool bodyEmpty_ = true;
    std::string schedule_; // of the last heading printed
    // The line that opens a sheet on which schedule_ continues: its box and
    // text change from sheet to sheet, its look never (the band cache keeps
    // the look of each object).
    std::vector<LayoutObject> continuedTitle_;
    bool sheetOpened_ = false; // the sheet shows whether it opens with a heading
    bool sheetAwaited_ = false; // the page opens its sheet when a band of it prints
    int subreportDepth_ = 0;    // of the bands printing: 0 for a design page's own
    // The last band of a design page's own that printed, where it printed one
    // record: where it began and what it opens with.
    struct PrintedBand {
        Mark mark;
        const std::vector<LayoutObject>* opening;
    };
    std::optional<PrintedBand> previous_;
};

} // namespace

PreparedReport Prepare(const Report& report, DataSetRegistry& dataSets, const Hooks& hooks,
                       const std::optional<PageSetup>& setup, const SheetSink& sink)
{
    return Preparation(report, dataSets, hooks, setup, sink).Run();
}

} // namespace pelmora::engine
