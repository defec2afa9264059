/*
 * Layers and scenes start with the director's window size as their content size, read once at
 * construction.
 */
#include "platform/engine/layer.h"

#include "platform/engine/director.h"

namespace engine {

Layer::Layer() {
    contentSize_ = Director::instance().winSize();
}

Scene::Scene() {
    contentSize_ = Director::instance().winSize();
}

}  // namespace engine
