// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Setup.xml through the toolkit's data store and the configuration store's
// typed reads, and one write back.
#include "fuzz/FuzzTargets.h"

#include "app/Configure.h"
#include "app/ConfigureManager.h"
#include "toolkit/CGenericDS.h"

namespace velomar_fuzz {

namespace {
// The node counts itself plus all of its descendants, so a leaf gives 1 and a top node with two
// leaf children gives 3. The recursion goes as deep as the document nests.
int countNodes(const KestraGUIToolkit::CGenericDS& node)
{
    int count = 1;
    for (int i = 0; i < node.GetChildrenCount(); ++i)
        count += countNodes(*node.GetChild(i));
    return count;
}
} // namespace

void setupXml(const QByteArray& input)
{
    const QString path = writeWorkFile(QStringLiteral("setup_xml/Setup.xml"), input);

    KestraGUIToolkit::CGenericDS store;
    // The tree checks run only when the parse succeeds; a failed parse has nothing to check.
    if (store.LoadXML(path)) {
        expect(!store.GetName().isEmpty(), "a parsed document has a named top node");
        // The total must be at least the top node plus its direct children.
        expect(countNodes(store) >= 1 + store.GetChildrenCount(), "the tree holds every child");
        expect(store.GetChildByName(QStringLiteral("Value")) == nullptr
                   || store.GetChildByName(QStringLiteral("Value"))->GetName() == QLatin1String("Value"),
               "a child found by name carries that name");
        // The serialised text is thrown away; the call is made only so that serialisation runs
        // over the parsed tree.
        store.ToXml();
    }

    // A separate store reads the same file on its own, whatever the generic parse made of it.
    apt::ConfigureManager manager;
    const bool loaded = manager.load(path);
    // A failed load must leave no entries behind.
    expect(loaded || manager.count() == 0, "a failed load leaves the store empty");
    // The typed getters are called for the parsing they do; their results are not checked.
    manager.getTranslator();
    manager.getLanguages();
    manager.getVersionType();
    manager.getPingThread();
    manager.getTaskThread();
    manager.getLogSaveDay();
    // Ten keys from -1 through 8 are tried. Any entry found must carry the name keyName gives for
    // that key.
    for (int key = -1; key <= 8; ++key) {
        if (const apt::Configure* entry = manager.getConfigure(key))
            expect(entry->name() == apt::ConfigureManager::keyName(key), "an entry is found by its own name");
    }
    // The value is only written when the file loaded and setValue reports success. It is then
    // checked in memory and again through a fresh store that reads the file from disk, so the
    // write must have reached the path.
    if (loaded && manager.setValue(apt::CONFIGURE_SKIN, QStringLiteral("Lustrel"))) {
        const apt::Configure* skin = manager.getConfigure(apt::CONFIGURE_SKIN);
        expect(skin && skin->value() == QLatin1String("Lustrel"), "a written value is read back from memory");
        apt::ConfigureManager reread;
        expect(reread.load(path), "a written Setup.xml loads again");
        const apt::Configure* reread_skin = reread.getConfigure(apt::CONFIGURE_SKIN);
        expect(reread_skin && reread_skin->value() == QLatin1String("Lustrel"), "a written value is read back from disk");
    }
}

} // namespace velomar_fuzz
