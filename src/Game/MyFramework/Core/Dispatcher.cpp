/*
 * Maps event ids to lists of callbacks and runs a list when its id is triggered. Adding and
 * removing copy the list, change the copy and store it as a new one. The first entry's type stands
 * for the whole list, because each addition is checked against it. The map has no lock, so calls
 * belong on one thread.
 */
#include "Game/MyFramework/Core/Dispatcher.h"

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "Engine/Core/TypeName.h"

namespace Dunvark {
namespace {

using Registrations = std::vector<AnyEventCallBack>;

/// Lists are never empty and never change: a trigger holds on to its list while callbacks replace it.
std::map<std::string, std::shared_ptr<const Registrations>, std::less<>> dic;

std::shared_ptr<const Registrations> Find(std::string_view id) {
    const auto entry = dic.find(id);
    return entry == dic.end() ? nullptr : entry->second;
}

// Dropping an empty list here is what lets the type checks call front() on whatever Find returns.
void Store(std::string_view id, Registrations list) {
    if (list.empty()) {
        dic.erase(std::string(id));
    } else {
        dic[std::string(id)] = std::make_shared<const Registrations>(std::move(list));
    }
}

}  // namespace

void Dispatcher::AddListener(std::string_view eventCodeStr, const AnyEventCallBack& eventCallback) {
    // Checked before the copy is made, so a throw leaves the registrations as they were.
    CommomAddListenerPart(eventCodeStr, eventCallback);
    const auto stored = Find(eventCodeStr);
    Registrations list = stored ? *stored : Registrations();
    list.push_back(eventCallback);
    Store(eventCodeStr, std::move(list));
}

void Dispatcher::RemoveListener(std::string_view eventCodeStr, const AnyEventCallBack& eventCallback) {
    CommomRemoveListenerPart(eventCodeStr, eventCallback);
    // Find cannot give null here, because the check above throws for an unknown id.
    Registrations list = *Find(eventCodeStr);
    const auto latest = std::find(list.rbegin(), list.rend(), eventCallback);
    // base() points one past a reverse iterator's element, hence the step with next: removing A
    // from [A, B, A] leaves [A, B]. A callback that is not found leaves the list as it was.
    if (latest != list.rend()) list.erase(std::next(latest).base());
    Store(eventCodeStr, std::move(list));
}

void Dispatcher::RemoveAllLinsteners() { dic.clear(); }

void Dispatcher::CommomAddListenerPart(std::string_view eventCodeStr, const AnyEventCallBack& callback) {
    const auto list = Find(eventCodeStr);
    if (list && list->front().Type() != callback.Type()) {
        throw std::logic_error(
            fmt::format("尝试为事件{0}添加不同类型的委托，当前事件对应的委托是{1}，尝试添加的委托类型是{2}",
                        eventCodeStr, TypeName(list->front().Type()), TypeName(callback.Type())));
    }
}

void Dispatcher::CommomRemoveListenerPart(std::string_view eventCodeStr, const AnyEventCallBack& callback) {
    const auto list = Find(eventCodeStr);
    if (!list) throw std::logic_error(fmt::format("移除监听出错：要移除的事件{0}不存在", eventCodeStr));
    if (list->front().Type() != callback.Type()) {
        throw std::logic_error(
            fmt::format("移除监听出错：尝试为事件{0}移除不同类型的委托，当前委托类型为{1}，要移除的委托类型为{2}",
                        eventCodeStr, TypeName(list->front().Type()), TypeName(callback.Type())));
    }
}

void Dispatcher::Trigger(std::string_view eventCodeStr, const std::type_info& type, const void* const* arguments) {
    const auto list = Find(eventCodeStr);
    if (!list) return;
    if (list->front().Type() != type) {
        throw std::logic_error(fmt::format("广播事件出错：事件{0}对应的委托类型不同", eventCodeStr));
    }
    // A callback removed during this loop still gets its call, and one added has to wait for the
    // next trigger.
    for (const AnyEventCallBack& callback : *list) callback.Call(arguments);
}

}  // namespace Dunvark
