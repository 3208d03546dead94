/*
 * Supplies the bodies of rootName, Parse and render for a record type, so each record needs only
 * its declaration and one line here. FieldVisitor::refOf pairs the object with its field
 * description, and the engine reads or writes through that pair. Parse reports no failure: the
 * assignment runs even when the engine could read nothing, and the record is then back at its
 * defaults.
 */
#pragma once

// Definitions of the whole-body operations that ABILEX_XML_RECORD and
// ABILEX_JSON_RECORD declare. A parse builds a fresh record, fills it from
// the body and replaces the old content, so an unreadable body leaves the
// defaults and never half of an earlier content.

#include "Abilex/RecordEngine.h"

// Use it once per type, in a source file: the functions are not inline, so a second expansion
// would define them twice. T must be default-constructible and assignable from a temporary. The
// same root serves both directions, so what render writes is what Parse accepts. The const_cast
// only satisfies refOf.
#define ABILEX_DEFINE_XML(T, root)                                                                                     \
    const char* T::rootName() { return root; }                                                                         \
    void T::Parse(const std::string& body)                                                                             \
    {                                                                                                                  \
        T fresh;                                                                                                       \
        ::Abilex::engine::parseXml(body, root, ::Abilex::engine::FieldVisitor::refOf(fresh));                          \
        *this = std::move(fresh);                                                                                      \
    }                                                                                                                  \
    std::string T::render() const                                                                                      \
    {                                                                                                                  \
        return ::Abilex::engine::renderXml(root, ::Abilex::engine::FieldVisitor::refOf(const_cast<T&>(*this)));        \
    }

// Unlike the XML form it takes no root name, so Parse cannot tell a body meant for another record
// by its top level.
#define ABILEX_DEFINE_JSON(T)                                                                                          \
    void T::Parse(const std::string& body)                                                                             \
    {                                                                                                                  \
        T fresh;                                                                                                       \
        ::Abilex::engine::parseJson(body, ::Abilex::engine::FieldVisitor::refOf(fresh));                               \
        *this = std::move(fresh);                                                                                      \
    }                                                                                                                  \
    std::string T::render() const                                                                                      \
    {                                                                                                                  \
        return ::Abilex::engine::renderJson(::Abilex::engine::FieldVisitor::refOf(const_cast<T&>(*this)));             \
    }
