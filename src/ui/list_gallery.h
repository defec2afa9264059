#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/label.h"
#include "platform/engine/layer.h"
#include "platform/engine/node_handle.h"
#include "ui/list_gallery_samples.h"
#include "ui/list_scroll_view.h"

// A scene that shows every kind of list row and every item and soldier popup, one page after
// another, on the sample game of list_gallery_samples.h: for the eye in the window and for
// headless screenshots. A tap that does not drag a list, or kPageTicks ticks, moves on to the
// next page; after the last page it starts again. The lists scroll as in the game (drag,
// mouse wheel); one page holds 200 rows.
class ListGallery : public engine::Layer {
public:
    static constexpr int kPageTicks = 240;

    static std::unique_ptr<engine::Scene> scene();

    ListGallery();
    ~ListGallery() override;

    static std::vector<std::string> PageNames();
    size_t CurrentPage() const { return page_; }
    int Rounds() const { return rounds_; }
    ListScrollView* List() const { return list_; }  // the page's list; null on popup pages
    const ListGallerySamples& Samples() const { return samples_; }

    void NextPage();
    void Tick();

    void onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

    struct Page {
        const char* name;
        std::function<void(ListGallery&)> show;
    };

private:
    static const std::vector<Page>& Pages();
    void ShowPage();
    void ClearPage();

    // Page builders.
    void ShowRows(const std::function<void(engine::Node* container, int i)>& build, int rows,
                  float pitch);
    void ShowCollection();
    void ShowEquipmentRows(int count);
    void ShowForgeRows(int gold);

    ListGallerySamples samples_;
    engine::NodeHandle<engine::Node> page_root_;  // everything of the current page
    engine::NodeHandle<ListScrollView> list_;
    engine::NodeHandle<engine::Label> caption_;
    size_t page_ = 0;
    int rounds_ = 0;
    int ticks_ = 0;
    bool dragged_ = false;
};
