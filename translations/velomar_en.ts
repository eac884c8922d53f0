<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>About</name>
    <message>
        <source>Copyright (C) 2026 The Velomar developers</source>
        <translation></translation>
    </message>
    <message>
        <source>License GPL-3.0-or-later: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.</source>
        <translation></translation>
    </message>
    <message>
        <source>This is free software: you are free to change and redistribute it.</source>
        <translation></translation>
    </message>
    <message>
        <source>There is NO WARRANTY, to the extent permitted by law.</source>
        <translation></translation>
    </message>
    <message>
        <source>Free software under the GNU GPL version 3 or later</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>Velomar</source>
        <translation></translation>
    </message>
    <message>
        <source>User Help</source>
        <translation>User Manual</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>No user manual found.</source>
        <translation></translation>
    </message>
    <message>
        <source>Update Scene</source>
        <translation></translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation></translation>
    </message>
    <message>
        <source>Version %1, build %2</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>BandWidthPage</name>
    <message>
        <source>Channel Counts</source>
        <translation>Channels</translation>
    </message>
    <message>
        <source>IPC Counts</source>
        <translation>IP Cameras</translation>
    </message>
    <message>
        <source>DVR Counts</source>
        <translation>DVRs</translation>
    </message>
    <message>
        <source>Total Band Width(%1)</source>
        <translation>Total Bandwidth (%1)</translation>
    </message>
    <message>
        <source>Network</source>
        <translation></translation>
    </message>
    <message>
        <source>Clients watching live view:</source>
        <translation></translation>
    </message>
    <message>
        <source>Uplink headroom:</source>
        <translation></translation>
    </message>
    <message>
        <source> %</source>
        <translation></translation>
    </message>
    <message>
        <source>Uplink</source>
        <translation></translation>
    </message>
    <message>
        <source>Link</source>
        <translation></translation>
    </message>
    <message>
        <source>Utilisation</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>BitrateTable</name>
    <message>
        <source>the row has no rates</source>
        <translation></translation>
    </message>
    <message>
        <source>the row has %1 rates, the header %2</source>
        <translation></translation>
    </message>
    <message>
        <source>the rate %1 is negative</source>
        <translation></translation>
    </message>
    <message>
        <source>the rate &quot;%1&quot; is not a whole number of kbps</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>BrandingDialog</name>
    <message>
        <source>Company Branding</source>
        <translation></translation>
    </message>
    <message>
        <source>Your company as every report shows it, on the first page and in each page&apos;s header. Kept for every plan; empty fields are left out.</source>
        <translation></translation>
        <extra-kind>help</extra-kind>
    </message>
    <message>
        <source>Company name</source>
        <translation></translation>
    </message>
    <message>
        <source>Company:</source>
        <translation></translation>
    </message>
    <message>
        <source>Address:</source>
        <translation></translation>
    </message>
    <message>
        <source>Address lines</source>
        <translation></translation>
    </message>
    <message>
        <source>Street
Town and postcode</source>
        <translation></translation>
    </message>
    <message>
        <source>Contact:</source>
        <translation></translation>
    </message>
    <message>
        <source>Contact lines</source>
        <translation></translation>
    </message>
    <message>
        <source>Phone
Mail or web address</source>
        <translation></translation>
    </message>
    <message>
        <source>Logo</source>
        <translation></translation>
    </message>
    <message>
        <source>Choose Logo…</source>
        <translation></translation>
    </message>
    <message>
        <source>A PNG or SVG file of at most %1 MB; a copy is kept in your data folder, so the report does not depend on where the file is.</source>
        <translation></translation>
        <extra-kind>help</extra-kind>
    </message>
    <message>
        <source>Remove Logo</source>
        <translation></translation>
    </message>
    <message>
        <source>Logo:</source>
        <translation></translation>
    </message>
    <message>
        <source>Save</source>
        <translation></translation>
    </message>
    <message>
        <source>Your company branding could not be read in full; saving replaces it.
%1</source>
        <translation></translation>
    </message>
    <message>
        <source>No logo</source>
        <translation></translation>
    </message>
    <message>
        <source>Choose Logo</source>
        <translation></translation>
    </message>
    <message>
        <source>Logos (*.png *.svg);;All files (*)</source>
        <translation></translation>
    </message>
    <message>
        <source>The logo was not changed.
%1</source>
        <translation></translation>
    </message>
    <message>
        <source>Your company branding was not saved.
%1</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>BrandingSettings</name>
    <message>
        <source>%1 is too large for a logo (%2 MB); a logo may be at most %3 MB.</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 is an image of %2 × %3 pixels; a logo may be at most %4 pixels on a side.</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 is a PNG image that could not be read: %2</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 is an SVG drawing that could not be read.</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 is not a PNG or SVG image.</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation></translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 could not be read: %2 at character %3</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 could not be read: it holds no settings</source>
        <translation></translation>
    </message>
    <message>
        <source>“%1” is not text</source>
        <translation></translation>
    </message>
    <message>
        <source>“%1” is not a list of lines</source>
        <translation></translation>
    </message>
    <message>
        <source>“logo” names no logo of this folder</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 could not be read: it is too large</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 is not a logo kept in %2</source>
        <translation></translation>
    </message>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation></translation>
    </message>
    <message>
        <source>The logo could not be copied to %1: %2</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>CapacityCalculation</name>
    <message>
        <source>Capacity Calculation :</source>
        <translation>Capacity Calculation</translation>
    </message>
    <message>
        <source>Export</source>
        <translation></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>ComparePage</name>
    <message>
        <source>%1 kbps</source>
        <translation></translation>
    </message>
    <message>
        <source>Plan and variants</source>
        <translation></translation>
    </message>
    <message>
        <source>Add Variant…</source>
        <translation></translation>
    </message>
    <message>
        <source>At a glance</source>
        <translation></translation>
    </message>
    <message>
        <source>Recording bandwidth</source>
        <translation></translation>
    </message>
    <message>
        <source>Live-view bandwidth</source>
        <translation></translation>
    </message>
    <message>
        <source>Storage needed</source>
        <translation></translation>
    </message>
    <message>
        <source>Disks</source>
        <translation></translation>
    </message>
    <message>
        <source>Recorders</source>
        <translation></translation>
    </message>
    <message>
        <source>Network uplink</source>
        <translation></translation>
    </message>
    <message>
        <source>Network link</source>
        <translation></translation>
    </message>
    <message>
        <source>Switches</source>
        <translation></translation>
    </message>
    <message>
        <source>Total cost</source>
        <translation></translation>
    </message>
    <message>
        <source>plan: %1</source>
        <translation></translation>
    </message>
    <message>
        <source>as the plan</source>
        <translation></translation>
    </message>
    <message>
        <source>Add a variant: the plan with some changes, shown beside it</source>
        <translation></translation>
    </message>
    <message>
        <source>A plan has at most %1 variants.</source>
        <translation></translation>
    </message>
    <message>
        <source>What if? Add a variant (another encoding, fewer days kept, RAID 6, …) and see its figures beside the plan&apos;s. The plan itself stays as it is.</source>
        <translation></translation>
        <extra-kind>help</extra-kind>
    </message>
    <message>
        <source>%1 of %2 variants. Each figure shows the difference to the plan; the lowest of each row is marked.</source>
        <translation></translation>
        <extra-kind>help</extra-kind>
    </message>
    <message>
        <source>Plan</source>
        <translation></translation>
    </message>
    <message>
        <source>%1: edit, rename, remove or make it the plan</source>
        <translation></translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation></translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation></translation>
    </message>
    <message>
        <source>Make This the Plan</source>
        <translation></translation>
    </message>
    <message>
        <source>as planned</source>
        <translation></translation>
    </message>
    <message>
        <source>Groups: %1</source>
        <translation></translation>
    </message>
    <message>
        <source>The lowest of the row</source>
        <translation></translation>
    </message>
    <message>
        <source>Disks and recorders are counted once the plan or the variant has a storage system (the Storage System tab, or a disk, RAID, bays or recorder change).</source>
        <translation></translation>
        <extra-kind>help</extra-kind>
    </message>
    <message>
        <source>Add Variant</source>
        <translation></translation>
    </message>
    <message>
        <source>Edit Variant</source>
        <translation></translation>
    </message>
    <message>
        <source>Rename Variant</source>
        <translation></translation>
    </message>
    <message>
        <source>Remove Variant</source>
        <translation></translation>
    </message>
    <message>
        <source>%1: some lines of the bill have no price and are left out of the total.</source>
        <translation></translation>
        <extra-kind>help</extra-kind>
    </message>
    <message>
        <source>Not workable</source>
        <translation></translation>
    </message>
    <message>
        <source>Not workable: %1</source>
        <translation></translation>
    </message>
    <message>
        <source>“%1” is not workable: %2</source>
        <translation></translation>
    </message>
    <message>
        <source>The plan would lose %1.</source>
        <translation></translation>
    </message>
    <message>
        <source>Make it the plan anyway?</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>DataCalculatorPage</name>
    <message>
        <source>GB</source>
        <translation></translation>
    </message>
    <message>
        <source>TB</source>
        <translation></translation>
    </message>
    <message>
        <source>CalTime</source>
        <translation>Retention</translation>
    </message>
    <message>
        <source>CalDisk</source>
        <translation>Disk Capacity</translation>
    </message>
    <message>
        <source>CalBandWith</source>
        <translation>Bandwidth</translation>
    </message>
    <message>
        <source>set disk size : </source>
        <translation>Disk Capacity: </translation>
    </message>
    <message>
        <source>record time :</source>
        <translation>Recording Hours per Day:</translation>
    </message>
    <message>
        <source>h</source>
        <translation></translation>
    </message>
    <message>
        <source>set save time:</source>
        <translation>Retention Period:</translation>
    </message>
    <message>
        <source>DAY</source>
        <translation>Days</translation>
    </message>
    <message>
        <source>WEEK</source>
        <translation>Weeks</translation>
    </message>
    <message>
        <source>MONTH</source>
        <translation>Months</translation>
    </message>
    <message>
        <source>record time each day :</source>
        <translation>Recording Hours per Day:</translation>
    </message>
    <message>
        <source>Storage System</source>
        <translation></translation>
    </message>
    <message>
        <source>Compare</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>DataDisplayPage</name>
    <message>
        <source>Video can be saved:</source>
        <translation>Retention Period:</translation>
    </message>
    <message>
        <source>By Day</source>
        <translation>In Days</translation>
    </message>
    <message>
        <source>Day(s)</source>
        <translation>days</translation>
    </message>
    <message>
        <source>By Week</source>
        <translation>In Weeks</translation>
    </message>
    <message>
        <source>Week(s)</source>
        <translation>weeks</translation>
    </message>
    <message>
        <source>By Month</source>
        <translation>In Months</translation>
    </message>
    <message>
        <source>Month(s)</source>
        <translation>months</translation>
    </message>
</context>
<context>
    <name>DeviceAddPage</name>
    <message>
        <source>Gpbs</source>
        <translation>Gbps</translation>
    </message>
    <message>
        <source>Mpbs</source>
        <translation>Mbps</translation>
    </message>
    <message>
        <source>Kpbs</source>
        <translation>kbps</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation></translation>
    </message>
    <message>
        <source>Clear all the channels?</source>
        <translation>Remove all devices from the list?</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Export Report</translation>
    </message>
    <message>
        <source>File (*.pdf )</source>
        <translation>PDF Files (*.pdf)</translation>
    </message>
    <message>
        <source>You didn&apos;t select any files.</source>
        <translation>No file was chosen, so no report was saved.</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>The report was saved.</translation>
    </message>
    <message>
        <source>Saving failed.</source>
        <translation>The report could not be saved.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation></translation>
    </message>
    <message>
        <source>Writing the report…</source>
        <translation></translation>
    </message>
    <message>
        <source>Add Groups</source>
        <translation></translation>
    </message>
    <message>
        <source>The report was saved, but your company branding could not be read in full, so it lacks part of it.
%1</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>DeviceEditor</name>
    <message>
        <source>DeviceEditor</source>
        <translation>Device Editor</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation></translation>
    </message>
    <message>
        <source>Channel Name :</source>
        <translation>Channel Name:</translation>
    </message>
    <message>
        <source>Channel Counts :</source>
        <translation>Channels:</translation>
    </message>
    <message>
        <source>Device Type :</source>
        <translation>Device Type:</translation>
    </message>
    <message>
        <source>Encode Section :        </source>
        <translation>Bitrate Mode:        </translation>
    </message>
    <message>
        <source>Fixed Rate</source>
        <translation></translation>
    </message>
    <message>
        <source>VarRate</source>
        <translation>Variable Rate</translation>
    </message>
    <message>
        <source>View/Recording</source>
        <translation>Live View / Recording</translation>
    </message>
    <message>
        <source>Live view &amp; Recording</source>
        <translation>Live View and Recording</translation>
    </message>
    <message>
        <source>Live view</source>
        <translation>Live View</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation></translation>
    </message>
    <message>
        <source>Encoding Type :</source>
        <translation>Encoding:</translation>
    </message>
    <message>
        <source>Device Resolution :</source>
        <translation>Resolution:</translation>
    </message>
    <message>
        <source>Frame Rate :     </source>
        <translation>Frame Rate (fps):     </translation>
    </message>
    <message>
        <source>Scene Complexity :</source>
        <translation>Scene Complexity:</translation>
    </message>
    <message>
        <source>Notes: For some extremely complex scenarios with lots of details and movements, the bitrate is likely to be far higher than recommended value.</source>
        <translation>Note: In very complex scenes with much detail and movement, the bitrate can be far higher than recommended.</translation>
        <extra-kind>help</extra-kind>
    </message>
    <message>
        <source>Recommend Rate :</source>
        <translation>Recommended Bitrate:</translation>
    </message>
    <message>
        <source>kbps</source>
        <translation></translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation></translation>
    </message>
    <message>
        <source>PAL</source>
        <translation></translation>
    </message>
    <message>
        <source>NTSC</source>
        <translation></translation>
    </message>
    <message>
        <source>Low</source>
        <translation></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation></translation>
    </message>
    <message>
        <source>High</source>
        <translation></translation>
    </message>
    <message>
        <source>Low: scenarios with limited details, limited movement, e.g. stairway, warehouse, meeting room.</source>
        <translation>Low: little detail and little movement, e.g. stairwells, warehouses, meeting rooms.</translation>
        <extra-kind>help</extra-kind>
    </message>
    <message>
        <source>Medium: scenarios with medium details, medium movements, e.g. reception, schoolyard parking lot.</source>
        <translation>Medium: moderate detail and movement, e.g. reception areas, school parking lots.</translation>
        <extra-kind>help</extra-kind>
    </message>
    <message>
        <source>High: scenarios with lots of details, lots of movements, or low light, e.g. station, intersection, square.</source>
        <translation>High: much detail and movement, or low light, e.g. train stations, intersections, squares.</translation>
        <extra-kind>help</extra-kind>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>No usable bitrate tables were found, so no bitrate can be recommended. Enter it yourself.</source>
        <translation></translation>
    </message>
    <message>
        <source>A bitrate table row was skipped: %1.</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 bitrate table rows were skipped. The first: %2.</source>
        <translation></translation>
    </message>
    <message>
        <source>Edit Device</source>
        <translation></translation>
    </message>
    <message>
        <source>✓ Update</source>
        <translation></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation></translation>
    </message>
    <message>
        <source>Enter a name for the channel group.</source>
        <translation></translation>
    </message>
    <message>
        <source>Enter a channel count from %1 to %2.</source>
        <translation></translation>
    </message>
    <message>
        <source>Video standard</source>
        <translation></translation>
    </message>
    <message>
        <source>A data file could not be read, so what it lists is missing: %1.</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 data files could not be read, so what they list is missing. The first: %2.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>DeviceInfoManager</name>
    <message>
        <source>IPC</source>
        <translation></translation>
    </message>
    <message>
        <source>DVR</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>DeviceItemWidget</name>
    <message>
        <source>Counts :</source>
        <translation>Channels:</translation>
    </message>
    <message>
        <source>Bit Rate :</source>
        <translation>Bitrate:</translation>
    </message>
    <message>
        <source>Resolution :</source>
        <translation>Resolution:</translation>
    </message>
    <message>
        <source>Encode Type:</source>
        <translation>Encoding:</translation>
    </message>
    <message>
        <source>Scence Name:</source>
        <translation>Scene:</translation>
    </message>
</context>
<context>
    <name>DeviceListModel</name>
    <message>
        <source>%1 fps</source>
        <translation></translation>
    </message>
    <message numerus="yes">
        <source>%n channel(s)</source>
        <translation>
            <numerusform>%n channel</numerusform>
            <numerusform>%n channels</numerusform>
        </translation>
    </message>
    <message>
        <source>scene %1</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 kbps</source>
        <translation></translation>
    </message>
    <message>
        <source>group %1</source>
        <translation></translation>
    </message>
    <message>
        <source>recorder %1</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>DeviceListView</name>
    <message>
        <source>Edit</source>
        <translation></translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation></translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation></translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation></translation>
    </message>
    <message>
        <source>Devices</source>
        <translation></translation>
    </message>
    <message>
        <source>Enter edits the selected card, Delete removes the selected cards, Ctrl+D duplicates them, Alt+Up and Alt+Down move them</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>FigureText</name>
    <message>
        <source>No RAID</source>
        <translation></translation>
    </message>
    <message>
        <source>100 Mbit/s</source>
        <translation></translation>
    </message>
    <message>
        <source>1 Gbit/s</source>
        <translation></translation>
    </message>
    <message>
        <source>10 Gbit/s</source>
        <translation></translation>
    </message>
    <message>
        <source>more than 10 Gbit/s</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 TB</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 TiB</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 Mbps</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>NM_Velomar::DeviceItemWidget</name>
    <message>
        <source>Counts : %1</source>
        <translation>Channels: %1</translation>
    </message>
    <message>
        <source>Fixted Rate : %1 kbps</source>
        <translation>Bitrate: %1 kbps</translation>
    </message>
    <message>
        <source>Frame Rate : %1</source>
        <translation>Frame Rate: %1 fps</translation>
    </message>
    <message>
        <source>Resolution : %1</source>
        <translation>Resolution: %1</translation>
    </message>
    <message>
        <source>Encode Type : %1</source>
        <translation>Encoding: %1</translation>
    </message>
    <message>
        <source>Variable Rate : %1 kbps</source>
        <translation>Variable Rate: %1 kbps</translation>
    </message>
    <message>
        <source>Scene Type : %1</source>
        <translation>Scene: %1</translation>
    </message>
    <message>
        <source>recorder %1</source>
        <translation></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation></translation>
    </message>
    <message>
        <source>Bitrate: %1 kbps (typed)</source>
        <translation></translation>
    </message>
    <message>
        <source>Variable Rate: %1 kbps (typed)</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>NM_Velomar::WarningDialog</name>
    <message>
        <source>Close</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>PlanDocument</name>
    <message>
        <source>Add %1</source>
        <translation></translation>
    </message>
    <message>
        <source>Update %1</source>
        <translation></translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation></translation>
    </message>
    <message numerus="yes">
        <source>Delete %n Groups</source>
        <translation>
            <numerusform>Delete %n Group</numerusform>
            <numerusform>Delete %n Groups</numerusform>
        </translation>
    </message>
    <message>
        <source>Clear</source>
        <translation></translation>
    </message>
    <message>
        <source>Duplicate %1</source>
        <translation></translation>
    </message>
    <message numerus="yes">
        <source>Duplicate %n Groups</source>
        <translation>
            <numerusform>Duplicate %n Group</numerusform>
            <numerusform>Duplicate %n Groups</numerusform>
        </translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation></translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation></translation>
    </message>
    <message>
        <source>Move</source>
        <translation></translation>
    </message>
    <message>
        <source>Switch to PAL</source>
        <translation></translation>
    </message>
    <message>
        <source>Switch to NTSC</source>
        <translation></translation>
    </message>
    <message>
        <source>Change Calculator</source>
        <translation></translation>
    </message>
    <message>
        <source>Change Storage System</source>
        <translation></translation>
    </message>
    <message>
        <source>Change Network</source>
        <translation></translation>
    </message>
    <message>
        <source>Change Report Details</source>
        <translation></translation>
    </message>
    <message>
        <source>Change Switches</source>
        <translation></translation>
    </message>
    <message>
        <source>Change Quote</source>
        <translation></translation>
    </message>
    <message>
        <source>Make %1 the Plan</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>PlanSession</name>
    <message>
        <source>Untitled</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>PowerPage</name>
    <message>
        <source>PoE switches</source>
        <translation></translation>
    </message>
    <message>
        <source>Switch model:</source>
        <translation></translation>
    </message>
    <message>
        <source>None: no switches are planned. Automatic: the catalogue model that needs the fewest switches.</source>
        <translation></translation>
        <extra-kind>help</extra-kind>
    </message>
    <message>
        <source>Budgets counted:</source>
        <translation></translation>
    </message>
    <message>
        <source>By PoE class</source>
        <translation></translation>
    </message>
    <message>
        <source>By measured draw</source>
        <translation></translation>
    </message>
    <message>
        <source>By PoE class: what each port reserves for its class. By measured draw: what the cameras were measured to draw, their class&apos;s reservation where not measured.</source>
        <translation></translation>
        <extra-kind>help</extra-kind>
    </message>
    <message>
        <source>Budget headroom:</source>
        <translation></translation>
    </message>
    <message>
        <source> %</source>
        <translation></translation>
    </message>
    <message>
        <source>The share of each PoE budget kept free.</source>
        <translation></translation>
        <extra-kind>help</extra-kind>
    </message>
    <message>
        <source>Choose a switch model, or Automatic, to place the IP cameras on PoE switches. Until then no switch is planned and every other figure stays as it is.</source>
        <translation></translation>
    </message>
    <message>
        <source>PoE cameras</source>
        <translation></translation>
    </message>
    <message>
        <source>The marked switches&apos; cameras send more than their uplink carries: use a faster uplink or fewer cameras a switch.</source>
        <translation></translation>
    </message>
    <message>
        <source>Switches</source>
        <translation></translation>
    </message>
    <message>
        <source>PoE power</source>
        <translation></translation>
    </message>
    <message>
        <source>PoE ports and their cameras</source>
        <translation></translation>
    </message>
    <message>
        <source>None</source>
        <translation></translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation></translation>
    </message>
    <message numerus="yes">
        <source>%n ports, %1 W, class %2 at most, %3 Gbit/s uplink</source>
        <translation>
            <numerusform>%n port, %1 W, class %2 at most, %3 Gbit/s uplink</numerusform>
            <numerusform>%n ports, %1 W, class %2 at most, %3 Gbit/s uplink</numerusform>
        </translation>
    </message>
    <message>
        <source>Chosen automatically</source>
        <translation></translation>
    </message>
    <message>
        <source>The model gives</source>
        <translation></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation></translation>
    </message>
    <message>
        <source>%1/%2</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 of the %2 cameras that need a PoE port have one.</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 W</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>PowerSection</name>
    <message>
        <source>Enter a measured draw from %1 to %2 W, or leave it empty.</source>
        <translation></translation>
    </message>
    <message>
        <source>not PoE</source>
        <translation></translation>
    </message>
    <message>
        <source>PoE class %1</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 W measured</source>
        <translation></translation>
    </message>
    <message>
        <source>Power (PoE)</source>
        <translation></translation>
    </message>
    <message>
        <source>PoE class:</source>
        <translation></translation>
    </message>
    <message>
        <source>What each camera&apos;s port reserves on its switch. By type: class 3 for IPC cameras, not PoE for DVR channels.</source>
        <translation></translation>
        <extra-kind>help</extra-kind>
    </message>
    <message>
        <source>Measured draw:</source>
        <translation></translation>
    </message>
    <message>
        <source>Not measured</source>
        <translation></translation>
    </message>
    <message>
        <source>What one camera was measured to draw, %1 to %2 W; used when budgets are counted by measured draw.</source>
        <translation></translation>
        <extra-kind>help</extra-kind>
    </message>
    <message>
        <source>W</source>
        <translation></translation>
    </message>
    <message>
        <source>Not PoE</source>
        <translation></translation>
    </message>
    <message>
        <source>Class %1</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 (by type)</source>
        <translation></translation>
    </message>
    <message>
        <source>Class %1 (%2 W)</source>
        <translation></translation>
    </message>
    <message>
        <source>The cameras take no PoE port: powered otherwise.</source>
        <translation></translation>
        <extra-kind>help</extra-kind>
    </message>
    <message>
        <source>Reserves %1 W at the port; the camera may draw up to %2 W.</source>
        <translation></translation>
        <extra-kind>help</extra-kind>
    </message>
</context>
<context>
    <name>PriceListDialog</name>
    <message>
        <source>Recorder</source>
        <translation></translation>
    </message>
    <message>
        <source>Disk (TB)</source>
        <translation></translation>
    </message>
    <message>
        <source>Switch</source>
        <translation></translation>
    </message>
    <message>
        <source>Other</source>
        <translation></translation>
    </message>
    <message>
        <source>Price List</source>
        <translation></translation>
    </message>
    <message>
        <source>Your prices, kept for every plan. A plan takes them with “Use My Price List”; a disk is priced by its size in TB.</source>
        <translation></translation>
        <extra-kind>help</extra-kind>
    </message>
    <message>
        <source>Item</source>
        <translation></translation>
    </message>
    <message>
        <source>Model</source>
        <translation></translation>
    </message>
    <message>
        <source>Unit price</source>
        <translation></translation>
    </message>
    <message>
        <source>Add Row</source>
        <translation></translation>
    </message>
    <message>
        <source>Remove Row</source>
        <translation></translation>
    </message>
    <message>
        <source>Import CSV…</source>
        <translation></translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation></translation>
    </message>
    <message>
        <source>Replaces the rows with a CSV file&apos;s (columns item, model, unit_price); Save keeps them.</source>
        <translation></translation>
        <extra-kind>help</extra-kind>
    </message>
    <message>
        <source>Writes the rows to a CSV file.</source>
        <translation></translation>
        <extra-kind>help</extra-kind>
    </message>
    <message>
        <source>Save</source>
        <translation></translation>
    </message>
    <message>
        <source>Your price list could not be read; saving replaces it.
%1</source>
        <translation></translation>
    </message>
    <message>
        <source>Row %1, unit price: %2.</source>
        <translation></translation>
    </message>
    <message>
        <source>Row %1: %2.</source>
        <translation></translation>
    </message>
    <message>
        <source>Row %1: “%2” has a price in row %3 already.</source>
        <translation></translation>
    </message>
    <message>
        <source>Import Price List</source>
        <translation></translation>
    </message>
    <message>
        <source>The price list was not imported; the table is as it was.
%1</source>
        <translation></translation>
    </message>
    <message numerus="yes">
        <source>%n price(s) imported from %1. Save keeps them.</source>
        <translation>
            <numerusform>%n price imported from %1. Save keeps it.</numerusform>
            <numerusform>%n prices imported from %1. Save keeps them.</numerusform>
        </translation>
    </message>
    <message>
        <source>Export Price List</source>
        <translation></translation>
    </message>
    <message>
        <source>The price list was not exported.
%1</source>
        <translation></translation>
    </message>
    <message>
        <source>Exported to %1.</source>
        <translation></translation>
    </message>
    <message>
        <source>The price list was not saved.
%1</source>
        <translation></translation>
    </message>
    <message>
        <source>Your prices</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>QuoteLineDialog</name>
    <message>
        <source>Add Quote Line</source>
        <translation></translation>
    </message>
    <message>
        <source>Edit Quote Line</source>
        <translation></translation>
    </message>
    <message>
        <source>Licences, cabling, labour…</source>
        <translation></translation>
    </message>
    <message>
        <source>Description:</source>
        <translation></translation>
    </message>
    <message>
        <source>per camera channel</source>
        <translation></translation>
    </message>
    <message>
        <source>The quantity is multiplied by the plan&apos;s camera channels.</source>
        <translation></translation>
        <extra-kind>help</extra-kind>
    </message>
    <message>
        <source>Quantity:</source>
        <translation></translation>
    </message>
    <message>
        <source>From the plan&apos;s prices</source>
        <translation></translation>
    </message>
    <message>
        <source>The price of an item “other” of the same name, once the plan has one.</source>
        <translation></translation>
        <extra-kind>help</extra-kind>
    </message>
    <message>
        <source>Unit price:</source>
        <translation></translation>
    </message>
    <message>
        <source>Price:</source>
        <translation></translation>
    </message>
    <message>
        <source>OK</source>
        <translation></translation>
    </message>
    <message>
        <source>Give the line a description.</source>
        <translation></translation>
    </message>
    <message>
        <source>The description holds a control character.</source>
        <translation></translation>
    </message>
    <message>
        <source>Quantity: %1.</source>
        <translation></translation>
    </message>
    <message>
        <source>Unit price: %1.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>QuotePage</name>
    <message>
        <source>Bill of materials</source>
        <translation></translation>
    </message>
    <message>
        <source>Currency:</source>
        <translation></translation>
    </message>
    <message>
        <source>The quote&apos;s currency as an ISO code, such as EUR or USD; empty for the system&apos;s.</source>
        <translation></translation>
        <extra-kind>help</extra-kind>
    </message>
    <message>
        <source>Item</source>
        <translation></translation>
    </message>
    <message>
        <source>Qty</source>
        <translation></translation>
    </message>
    <message>
        <source>Price</source>
        <translation></translation>
    </message>
    <message>
        <source>Total</source>
        <translation></translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation></translation>
    </message>
    <message>
        <source>Unit price</source>
        <translation></translation>
    </message>
    <message>
        <source>Nothing to quote yet: set up the storage system or add lines of your own.</source>
        <translation></translation>
    </message>
    <message>
        <source>Add Line…</source>
        <translation></translation>
    </message>
    <message>
        <source>Edit Line…</source>
        <translation></translation>
    </message>
    <message>
        <source>Remove Line</source>
        <translation></translation>
    </message>
    <message>
        <source>Use My Price List</source>
        <translation></translation>
    </message>
    <message>
        <source>Brings your price list&apos;s prices into this plan; the plan keeps them.</source>
        <translation></translation>
        <extra-kind>help</extra-kind>
    </message>
    <message>
        <source>Price List…</source>
        <translation></translation>
    </message>
    <message>
        <source>Your own prices, kept for every plan.</source>
        <translation></translation>
        <extra-kind>help</extra-kind>
    </message>
    <message>
        <source>Export BOM…</source>
        <translation></translation>
    </message>
    <message>
        <source>Writes the bill of materials as a CSV file.</source>
        <translation></translation>
        <extra-kind>help</extra-kind>
    </message>
    <message>
        <source>the system&apos;s currency</source>
        <translation></translation>
    </message>
    <message>
        <source>Licences, cabling, labour or anything else the quote needs.</source>
        <translation></translation>
        <extra-kind>help</extra-kind>
    </message>
    <message>
        <source>A quote holds at most %1 lines of your own.</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 per camera channel</source>
        <translation></translation>
    </message>
    <message>
        <source>Priced as an item “other” of the same name in the plan&apos;s prices.</source>
        <translation></translation>
    </message>
    <message>
        <source>no price</source>
        <translation></translation>
    </message>
    <message>
        <source>Give the line its own price, or price an item “other” of this name in your price list and use it.</source>
        <translation></translation>
    </message>
    <message>
        <source>Enter its price in your price list (Price List…), then Use My Price List.</source>
        <translation></translation>
    </message>
    <message>
        <source>Total: %1 %2</source>
        <translation></translation>
    </message>
    <message>
        <source>Quantities only</source>
        <translation></translation>
    </message>
    <message>
        <source>No prices yet: “Use My Price List” brings your prices into the plan.</source>
        <translation></translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) without a price, not in the total</source>
        <translation>
            <numerusform>%n line without a price, not in the total</numerusform>
            <numerusform>%n lines without a price, not in the total</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1” is not a currency code; give its three letters, such as EUR or USD, or leave the field empty for the system&apos;s.</source>
        <translation></translation>
    </message>
    <message>
        <source>Change Currency</source>
        <translation></translation>
    </message>
    <message>
        <source>Add Quote Line</source>
        <translation></translation>
    </message>
    <message>
        <source>Edit Quote Line</source>
        <translation></translation>
    </message>
    <message>
        <source>Remove Quote Line</source>
        <translation></translation>
    </message>
    <message>
        <source>Your price list could not be read; the plan&apos;s prices are as they were.</source>
        <translation></translation>
    </message>
    <message>
        <source>Your price list is empty.</source>
        <translation></translation>
    </message>
    <message>
        <source>Enter your prices with “Price List…”; they are kept in %1.</source>
        <translation></translation>
    </message>
    <message>
        <source>The plan has your prices already.</source>
        <translation></translation>
    </message>
    <message>
        <source>Update Prices</source>
        <translation></translation>
    </message>
    <message>
        <source>Your price list was saved. “Use My Price List” brings it into this plan.</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 - bill of materials</source>
        <translation></translation>
    </message>
    <message>
        <source>Export Bill of Materials</source>
        <translation></translation>
    </message>
    <message>
        <source>The bill of materials was not exported.</source>
        <translation></translation>
    </message>
    <message>
        <source>Exported to %1.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>QuoteText</name>
    <message>
        <source>a number is needed, such as 180 or 49.90</source>
        <translation></translation>
    </message>
    <message>
        <source>“%1” is negative; give a number from 0</source>
        <translation></translation>
    </message>
    <message>
        <source>“%1” is not a number; give a number such as 180 or 49.90</source>
        <translation></translation>
    </message>
    <message>
        <source>“%1” has more than two decimals</source>
        <translation></translation>
    </message>
    <message>
        <source>“%1” is more than %2</source>
        <translation></translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation></translation>
    </message>
    <message>
        <source>“%1” already exists. Replace it?</source>
        <translation></translation>
    </message>
    <message>
        <source>Replace</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>RecorderListModel</name>
    <message>
        <source>Recorder %1</source>
        <translation></translation>
    </message>
    <message>
        <source>Channels</source>
        <translation></translation>
    </message>
    <message>
        <source>Incoming</source>
        <translation></translation>
    </message>
    <message>
        <source>Storage</source>
        <translation></translation>
    </message>
    <message>
        <source>Groups: %1</source>
        <translation></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation></translation>
    </message>
    <message>
        <source>%1, no limit</source>
        <translation></translation>
    </message>
    <message>
        <source>%1/%2 Mbps</source>
        <translation></translation>
    </message>
    <message>
        <source>%1/%2 TB</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 %2 (%3)</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>RecorderRowDelegate</name>
    <message>
        <source>Recorder %1</source>
        <translation></translation>
    </message>
    <message>
        <source>Disks: %1</source>
        <translation></translation>
    </message>
    <message>
        <source>Channels</source>
        <translation></translation>
    </message>
    <message>
        <source>Incoming</source>
        <translation></translation>
    </message>
    <message>
        <source>Storage</source>
        <translation></translation>
    </message>
    <message>
        <source>Groups: %1</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>RecordingSection</name>
    <message>
        <source>recorder %1</source>
        <translation></translation>
    </message>
    <message>
        <source>Recording</source>
        <translation></translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation></translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation></translation>
    </message>
    <message>
        <source>Event</source>
        <translation></translation>
    </message>
    <message>
        <source>Event share:</source>
        <translation></translation>
    </message>
    <message>
        <source>The share of the day an event recording actually records.</source>
        <translation></translation>
        <extra-kind>help</extra-kind>
    </message>
    <message>
        <source>Hours per day:</source>
        <translation></translation>
    </message>
    <message>
        <source>Follow calculator</source>
        <translation></translation>
    </message>
    <message>
        <source>Retention (days):</source>
        <translation></translation>
    </message>
    <message>
        <source>Sub-stream for live view:</source>
        <translation></translation>
    </message>
    <message>
        <source>None</source>
        <translation></translation>
    </message>
    <message>
        <source>kbps</source>
        <translation></translation>
    </message>
    <message>
        <source>Recorder:</source>
        <translation></translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation></translation>
    </message>
    <message>
        <source>Pin the group to a recorder by its number on the Storage System tab; Automatic places it.</source>
        <translation></translation>
        <extra-kind>help</extra-kind>
    </message>
</context>
<context>
    <name>RecordingText</name>
    <message>
        <source>Event %1 %</source>
        <translation></translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 h/day</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 day</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation></translation>
    </message>
    <message>
        <source>sub-stream %1 kbps</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Page %1 of %2</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation></translation>
    </message>
    <message>
        <source>Velomar report</source>
        <translation></translation>
    </message>
    <message>
        <source>Site</source>
        <translation></translation>
    </message>
    <message>
        <source>Prepared by</source>
        <translation></translation>
    </message>
    <message>
        <source>Date</source>
        <translation></translation>
    </message>
    <message>
        <source>Prepared with</source>
        <translation></translation>
    </message>
    <message>
        <source>Video surveillance plan: recording time, storage and bandwidth</source>
        <translation></translation>
    </message>
    <message>
        <source>Recommended from the shipped bitrate tables for low scene complexity: %1.</source>
        <translation></translation>
    </message>
    <message>
        <source>Recommended from the shipped bitrate tables for medium scene complexity: %1.</source>
        <translation></translation>
    </message>
    <message>
        <source>Recommended from the shipped bitrate tables for high scene complexity: %1.</source>
        <translation></translation>
    </message>
    <message>
        <source>Recommended from the shipped scene list for the scene chosen: %1.</source>
        <translation></translation>
    </message>
    <message>
        <source>Typed in by hand: %1.</source>
        <translation></translation>
    </message>
    <message>
        <source>Bitrates</source>
        <translation></translation>
    </message>
    <message>
        <source>The bitrate per channel of each group, as the Devices table shows it.</source>
        <translation></translation>
    </message>
    <message>
        <source>Storage</source>
        <translation></translation>
    </message>
    <message>
        <source>A channel writes its bitrate for every hour it records. One kbps recorded for one hour takes 3600 / 8,000,000 GB, divided by 0.997 for the recording&apos;s container and multiplied by 1.024 for the disk&apos;s blocks: about %1 GB. A group needs channels × bitrate (kbps) × hours × %1 GB.</source>
        <translation></translation>
    </message>
    <message>
        <source>Units</source>
        <translation></translation>
    </message>
    <message>
        <source>A TB is 1000 GB. A week is 7 days and a month 30 days. The bandwidth counts 1024 kbps to the Mbps and 1024 Mbps to the Gbps.</source>
        <translation></translation>
    </message>
    <message>
        <source>Hours per day</source>
        <translation></translation>
    </message>
    <message>
        <source>“%1” assumes %2 h of recording a day. “%3” assumes %4 h a day, for %5.</source>
        <translation></translation>
    </message>
    <message>
        <source>Groups counted</source>
        <translation></translation>
    </message>
    <message>
        <source>Recording time and disk space count the groups that record (recording, or recording and live view); the bandwidth counts the groups that are watched live (live view, or recording and live view).</source>
        <translation></translation>
    </message>
    <message>
        <source>on events, %1 % of the time</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 h a day</source>
        <translation></translation>
    </message>
    <message>
        <source>kept %1 days</source>
        <translation></translation>
    </message>
    <message>
        <source>live view on a %1 kbps sub-stream</source>
        <translation></translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 more groups have settings of their own.</source>
        <translation></translation>
    </message>
    <message>
        <source>Recording per group</source>
        <translation></translation>
    </message>
    <message>
        <source>Groups not listed record continuously, for the hours and the archive period above.</source>
        <translation></translation>
    </message>
    <message>
        <source>Assumptions</source>
        <translation></translation>
    </message>
    <message>
        <source>Other groups (%1)</source>
        <translation></translation>
    </message>
    <message>
        <source>Share of the recording bandwidth</source>
        <translation></translation>
    </message>
    <message>
        <source>No group records.</source>
        <translation></translation>
    </message>
    <message>
        <source>Share of the storage</source>
        <translation></translation>
    </message>
    <message>
        <source>Nothing is kept with these settings.</source>
        <translation></translation>
    </message>
    <message>
        <source>Shares by group</source>
        <translation></translation>
    </message>
    <message>
        <source>Custom recorders: %1 disk bays and %2 Mbps of incoming bandwidth each, as typed, and no channel limit.</source>
        <translation></translation>
    </message>
    <message>
        <source>The recorder model %1 is not in the equipment catalogue.</source>
        <translation></translation>
    </message>
    <message>
        <source>The recorder model %1 of the equipment catalogue: %2 channels, %3 Mbps of incoming bandwidth, %4 disk bays, disks of up to %5 TB.</source>
        <translation></translation>
    </message>
    <message>
        <source>The recorder model is chosen automatically: of the catalogue models that offer the RAID level and take the disk, the one that needs the fewest recorders, and of those the one with the fewest channels.</source>
        <translation></translation>
    </message>
    <message>
        <source>Chosen: %1, with %2 channels, %3 Mbps of incoming bandwidth, %4 disk bays, disks of up to %5 TB.</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 % of each recorder&apos;s incoming bandwidth is kept free: %2 Mbps of %3 Mbps are used.</source>
        <translation></translation>
    </message>
    <message>
        <source>No share of the incoming bandwidth is kept in reserve.</source>
        <translation></translation>
    </message>
    <message>
        <source>The recording groups are placed on recorders of one model (live view only is not placed): every channel on one recorder, none beyond its channels, its incoming bandwidth less the reserve or its usable storage, on as few recorders as these limits allow. A group is split, by whole channels, only where keeping it whole would need another recorder. A group pinned to a recorder stays on it, even beyond a limit; the Recorders table names the problem.</source>
        <translation></translation>
    </message>
    <message>
        <source>Recorders</source>
        <translation></translation>
    </message>
    <message>
        <source>The switch model %1 is not in the equipment catalogue.</source>
        <translation></translation>
    </message>
    <message>
        <source>Switches of the model %1 of the equipment catalogue: %2 PoE ports, a PoE budget of %3 W, ports of up to PoE class %4 and a %5 Gbit/s uplink.</source>
        <translation></translation>
    </message>
    <message>
        <source>The switch model is chosen automatically: of the catalogue models, the one that leaves the fewest cameras without a port, then the one that needs the fewest switches, then the one with the fewest ports.</source>
        <translation></translation>
    </message>
    <message>
        <source>Chosen: %1, with %2 PoE ports, a PoE budget of %3 W, ports of up to PoE class %4 and a %5 Gbit/s uplink.</source>
        <translation></translation>
    </message>
    <message>
        <source>class %1: %2 W</source>
        <translation></translation>
    </message>
    <message>
        <source>A port reserves what the camera&apos;s PoE class asks of it under IEEE 802.3af/at/bt: %1.</source>
        <translation></translation>
    </message>
    <message>
        <source>An IP camera group without a class of its own is class %1; DVR channels take no PoE port.</source>
        <translation></translation>
    </message>
    <message>
        <source>The PoE budgets are counted by measured draw: each camera takes what it was measured to draw, and a camera without a measured draw is counted at its class&apos;s reservation.</source>
        <translation></translation>
    </message>
    <message>
        <source>The PoE budgets are counted by class reservation: each camera takes its class&apos;s reservation, whatever it draws.</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 % of each PoE budget is kept free as headroom; the “%2” table gives each budget after it.</source>
        <translation></translation>
    </message>
    <message>
        <source>No share of the PoE budgets is kept free.</source>
        <translation></translation>
    </message>
    <message>
        <source>Recorders with PoE ports of their own power the cameras they record first, by whole cameras, within their ports and their budget less the headroom, and up to class %1; the other cameras go on switches.</source>
        <translation></translation>
    </message>
    <message>
        <source>The cameras of a group stay on one switch where one switch takes them all; otherwise they fill the room left, then new switches.</source>
        <translation></translation>
    </message>
    <message>
        <source>A switch&apos;s uplink carries the main streams of its cameras (kbps / 1024 to the Mbps), against an uplink of 1000 Mbps to the Gbit/s; a switch whose traffic exceeds its uplink is marked.</source>
        <translation></translation>
    </message>
    <message>
        <source>Network and power</source>
        <translation></translation>
    </message>
    <message>
        <source>The unit prices are those the plan was quoted with and keeps, in %1, so the plan gives the same quote wherever it is opened.</source>
        <translation></translation>
    </message>
    <message>
        <source>Recorders are counted by model, and disks as every bay of every recorder filled: the data disks and the hot spares on lines of their own, by size.</source>
        <translation></translation>
    </message>
    <message>
        <source>Switches are counted as the “%1” table places them.</source>
        <translation></translation>
    </message>
    <message>
        <source>A line per channel is multiplied by the plan&apos;s camera channels, whatever they are used for.</source>
        <translation></translation>
    </message>
    <message>
        <source>A line&apos;s total is its quantity times its unit price; the grand total adds up the lines with a price.</source>
        <translation></translation>
    </message>
    <message>
        <source>No price is set, so the bill shows quantities only.</source>
        <translation></translation>
    </message>
    <message>
        <source>Lines without a price (%1) are left out of the total.</source>
        <translation></translation>
    </message>
    <message>
        <source>Bill of materials</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation></translation>
    </message>
    <message>
        <source>Recording bandwidth (kbps)</source>
        <translation></translation>
    </message>
    <message>
        <source>Live-view bandwidth (kbps)</source>
        <translation></translation>
    </message>
    <message>
        <source>Storage needed (TB)</source>
        <translation></translation>
    </message>
    <message>
        <source>Disks</source>
        <translation></translation>
    </message>
    <message>
        <source>Network uplink (Mbps)</source>
        <translation></translation>
    </message>
    <message>
        <source>Switches</source>
        <translation></translation>
    </message>
    <message>
        <source>Total cost</source>
        <translation></translation>
    </message>
    <message>
        <source>Total cost (%1)</source>
        <translation></translation>
    </message>
    <message>
        <source>Plan</source>
        <translation></translation>
    </message>
    <message>
        <source>encoding %1</source>
        <translation></translation>
    </message>
    <message>
        <source>resolution %1</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 fps</source>
        <translation></translation>
    </message>
    <message>
        <source>low scene complexity</source>
        <translation></translation>
    </message>
    <message>
        <source>high scene complexity</source>
        <translation></translation>
    </message>
    <message>
        <source>medium scene complexity</source>
        <translation></translation>
    </message>
    <message>
        <source>recording on events</source>
        <translation></translation>
    </message>
    <message>
        <source>recording continuously</source>
        <translation></translation>
    </message>
    <message>
        <source>events %1 % of the time</source>
        <translation></translation>
    </message>
    <message>
        <source>retention 1 day</source>
        <translation></translation>
    </message>
    <message>
        <source>retention %1 days</source>
        <translation></translation>
    </message>
    <message>
        <source>sub-stream %1 kbps</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 TB disks</source>
        <translation></translation>
    </message>
    <message>
        <source>no RAID</source>
        <translation></translation>
    </message>
    <message>
        <source>RAID %1</source>
        <translation></translation>
    </message>
    <message>
        <source>hot spares %1</source>
        <translation></translation>
    </message>
    <message>
        <source>1 disk bay</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 disk bays</source>
        <translation></translation>
    </message>
    <message>
        <source>recorder chosen automatically</source>
        <translation></translation>
    </message>
    <message>
        <source>custom recorder</source>
        <translation></translation>
    </message>
    <message>
        <source>recorder %1</source>
        <translation></translation>
    </message>
    <message>
        <source>1 live-view client</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 live-view clients</source>
        <translation></translation>
    </message>
    <message>
        <source>network headroom %1 %</source>
        <translation></translation>
    </message>
    <message>
        <source>group %1</source>
        <translation></translation>
    </message>
    <message>
        <source>groups %1</source>
        <translation></translation>
    </message>
    <message>
        <source>Figure</source>
        <translation></translation>
    </message>
    <message>
        <source>Under each variant&apos;s figure: its difference to the plan, and that in percent of the plan&apos;s. The lowest figure of each row is in bold on a green ground.</source>
        <translation></translation>
    </message>
    <message>
        <source>*: some lines of the bill have no price and are left out of the total.</source>
        <translation></translation>
    </message>
    <message>
        <source>Problem: %1</source>
        <translation></translation>
    </message>
    <message>
        <source>Alternatives</source>
        <translation></translation>
    </message>
    <message>
        <source>The plan and its variants</source>
        <translation></translation>
    </message>
    <message>
        <source>Installer</source>
        <translation></translation>
    </message>
    <message>
        <source>Address</source>
        <translation></translation>
    </message>
    <message>
        <source>Contact</source>
        <translation></translation>
    </message>
    <message>
        <source>Network link</source>
        <translation></translation>
    </message>
    <message>
        <source>not workable</source>
        <translation></translation>
    </message>
    <message>
        <source>Not workable: its figures are not an offer.</source>
        <translation></translation>
    </message>
    <message>
        <source>Gpbs</source>
        <translation>Gbps</translation>
    </message>
    <message>
        <source>Mpbs</source>
        <translation>Mbps</translation>
    </message>
    <message>
        <source>Kpbs</source>
        <translation>kbps</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation></translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation></translation>
    </message>
    <message>
        <source>Device Quantity</source>
        <translation>Channels</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation></translation>
    </message>
    <message>
        <source>Frame Rate(fps)</source>
        <translation>Frame Rate (fps)</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation></translation>
    </message>
    <message>
        <source>Recommended Bitrate(kbps)</source>
        <translation>Bitrate per Channel (kbps)</translation>
    </message>
    <message>
        <source>Space Given</source>
        <translation>Retention for a Given Disk Capacity</translation>
    </message>
    <message>
        <source>Disk Space</source>
        <translation>Disk Capacity</translation>
    </message>
    <message>
        <source>Recording Time/day</source>
        <translation>Recording Hours per Day</translation>
    </message>
    <message>
        <source>Recording Time By Day</source>
        <translation>Retention in Days</translation>
    </message>
    <message>
        <source>Recording Time By Week</source>
        <translation>Retention in Weeks</translation>
    </message>
    <message>
        <source>Recording Time By Month</source>
        <translation>Retention in Months</translation>
    </message>
    <message>
        <source>h</source>
        <translation></translation>
    </message>
    <message>
        <source>Time Given</source>
        <translation>Disk Capacity for a Given Retention Period</translation>
    </message>
    <message>
        <source>Recording Time</source>
        <translation>Retention Period</translation>
    </message>
    <message>
        <source>Required Disk Space</source>
        <translation>Required Disk Capacity</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation></translation>
    </message>
    <message>
        <source>Total device number</source>
        <translation>Total Channels</translation>
    </message>
    <message>
        <source>Total Band Width</source>
        <translation>Total Bandwidth</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation></translation>
    </message>
    <message>
        <source>Recording Mode</source>
        <translation></translation>
    </message>
    <message>
        <source>Hours per Day</source>
        <translation></translation>
    </message>
    <message>
        <source>Retention</source>
        <translation></translation>
    </message>
    <message>
        <source>Sub-stream (kbps)</source>
        <translation></translation>
    </message>
    <message>
        <source>Storage per Day (GB)</source>
        <translation></translation>
    </message>
    <message>
        <source>Required Storage (GB)</source>
        <translation></translation>
    </message>
    <message>
        <source>Total</source>
        <translation></translation>
    </message>
    <message>
        <source>Disk Bays</source>
        <translation></translation>
    </message>
    <message>
        <source>RAID</source>
        <translation></translation>
    </message>
    <message>
        <source>Hot Spares</source>
        <translation></translation>
    </message>
    <message>
        <source>Storage System</source>
        <translation></translation>
    </message>
    <message>
        <source>Data Disks per Recorder</source>
        <translation></translation>
    </message>
    <message>
        <source>Recorders</source>
        <comment>storage tables</comment>
        <translation></translation>
    </message>
    <message>
        <source>Disks</source>
        <comment>storage tables</comment>
        <translation></translation>
    </message>
    <message>
        <source>Problem</source>
        <translation></translation>
    </message>
    <message>
        <source>Network</source>
        <translation></translation>
    </message>
    <message>
        <source>Live-view Clients</source>
        <translation></translation>
    </message>
    <message>
        <source>Link</source>
        <translation></translation>
    </message>
    <message>
        <source>Recorder Model</source>
        <translation></translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 (automatic)</source>
        <translation></translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation></translation>
    </message>
    <message>
        <source>Model</source>
        <translation></translation>
    </message>
    <message>
        <source>Channels</source>
        <translation></translation>
    </message>
    <message>
        <source>Incoming (Mbps)</source>
        <translation></translation>
    </message>
    <message>
        <source>Storage (TB)</source>
        <translation></translation>
    </message>
    <message>
        <source>Groups</source>
        <translation></translation>
    </message>
    <message>
        <source>Problems</source>
        <translation></translation>
    </message>
    <message>
        <source>%1: %2 ch</source>
        <translation></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation></translation>
    </message>
    <message>
        <source>PoE Ports</source>
        <translation></translation>
    </message>
    <message>
        <source>Switch Model</source>
        <translation></translation>
    </message>
    <message>
        <source>PoE Budget</source>
        <translation></translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation></translation>
    </message>
    <message>
        <source>PoE Total (W)</source>
        <translation></translation>
    </message>
    <message>
        <source>By measured draw</source>
        <translation></translation>
    </message>
    <message>
        <source>By PoE class reservation</source>
        <translation></translation>
    </message>
    <message>
        <source>Cameras without a Port</source>
        <translation></translation>
    </message>
    <message>
        <source>Network and Power</source>
        <translation></translation>
    </message>
    <message>
        <source>Switch</source>
        <translation></translation>
    </message>
    <message>
        <source>Ports Used</source>
        <translation></translation>
    </message>
    <message>
        <source>PoE (W)</source>
        <translation></translation>
    </message>
    <message>
        <source>Uplink (Mbps)</source>
        <translation></translation>
    </message>
    <message>
        <source>Groups: Cameras</source>
        <translation></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation></translation>
    </message>
    <message>
        <source>Recorder %1</source>
        <translation></translation>
    </message>
    <message>
        <source>Uplink exceeded</source>
        <translation></translation>
    </message>
    <message>
        <source>Item</source>
        <translation></translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation></translation>
    </message>
    <message>
        <source>Unit Price (%1)</source>
        <translation></translation>
    </message>
    <message>
        <source>Total (%1)</source>
        <translation></translation>
    </message>
    <message>
        <source>Bill of Materials</source>
        <translation></translation>
    </message>
    <message>
        <source>Prices are not set: the bill shows quantities only.</source>
        <translation></translation>
        <extra-kind>help</extra-kind>
    </message>
    <message>
        <source>Grand Total (%1)</source>
        <translation></translation>
    </message>
    <message>
        <source>Lines without a price: %1 of %2; the total leaves them out.</source>
        <translation></translation>
        <extra-kind>help</extra-kind>
    </message>
    <message>
        <source>Disk Size (TB)</source>
        <translation></translation>
    </message>
    <message>
        <source>Recorder Bandwidth (Mbps)</source>
        <translation></translation>
    </message>
    <message>
        <source>Reserve (%)</source>
        <translation></translation>
    </message>
    <message>
        <source>Usable per Recorder (TB / TiB)</source>
        <translation></translation>
    </message>
    <message>
        <source>Required Capacity (TB)</source>
        <translation></translation>
    </message>
    <message>
        <source>Headroom (%)</source>
        <translation></translation>
    </message>
    <message>
        <source>Utilisation (%)</source>
        <translation></translation>
    </message>
    <message>
        <source> GB</source>
        <translation></translation>
    </message>
    <message>
        <source>GB</source>
        <translation></translation>
    </message>
    <message>
        <source> TB</source>
        <translation></translation>
    </message>
    <message>
        <source>TB</source>
        <translation></translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n day</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n week(s)</source>
        <translation>
            <numerusform>%n week</numerusform>
            <numerusform>%n weeks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n month</numerusform>
            <numerusform>%n months</numerusform>
        </translation>
    </message>
    <message>
        <source>less than a week</source>
        <translation></translation>
    </message>
    <message>
        <source>less than a month</source>
        <translation></translation>
    </message>
    <message>
        <source>All changes apply.</source>
        <translation></translation>
    </message>
    <message>
        <source>Recorders</source>
        <comment>recorder table caption</comment>
        <translation></translation>
    </message>
</context>
<context>
    <name>ReportCommand</name>
    <message>
        <source>Usage: %1 --export-report PLAN OUT.pdf</source>
        <translation></translation>
    </message>
    <message>
        <source>%1: the plan has no channel groups, so there is nothing to report</source>
        <translation></translation>
    </message>
    <message>
        <source>could not write %1: %2</source>
        <translation></translation>
    </message>
    <message>
        <source>no bitrate tables in %1: the data files belong beside the program</source>
        <translation></translation>
    </message>
    <message>
        <source>the company branding is not complete in this report: %1</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>ReportDetailsDialog</name>
    <message>
        <source>Report details</source>
        <translation></translation>
    </message>
    <message>
        <source>Shown on the report&apos;s first page; the project&apos;s name also heads every page. Empty fields are left out.</source>
        <translation></translation>
        <extra-kind>help</extra-kind>
    </message>
    <message>
        <source>Project:</source>
        <translation></translation>
    </message>
    <message>
        <source>Site:</source>
        <translation></translation>
    </message>
    <message>
        <source>Prepared by:</source>
        <translation></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>ScenceSelector</name>
    <message>
        <source>ScenceSelector</source>
        <translation>Scene Selector</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-weight:600; color:#acacac;&quot;&gt;Get Picture Failure&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-weight:600; color:#acacac;&quot;&gt;No picture available&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Scence:</source>
        <translation>Scene:</translation>
    </message>
    <message>
        <source>Get Picture Failure</source>
        <translation>No picture available</translation>
    </message>
</context>
<context>
    <name>SizeDisplayPage</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:48pt; color:#467dd3;&quot;&gt;%1&lt;/span&gt;&lt;span style=&quot; font-size:16pt; color:#467dd3;&quot;/&gt;&lt;span style=&quot; font-size:20pt; color:#467dd3;&quot;&gt;%2&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation></translation>
    </message>
    <message>
        <source>Calculate the required disk capacity :</source>
        <translation>Required Disk Capacity:</translation>
    </message>
</context>
<context>
    <name>StorageSystemPage</name>
    <message>
        <source>Recorders and disks</source>
        <translation></translation>
    </message>
    <message>
        <source>Disk size:</source>
        <translation></translation>
    </message>
    <message>
        <source> TB</source>
        <translation></translation>
    </message>
    <message>
        <source>Disk bays per recorder:</source>
        <translation></translation>
    </message>
    <message>
        <source>RAID level:</source>
        <translation></translation>
    </message>
    <message>
        <source>Hot spares per recorder:</source>
        <translation></translation>
    </message>
    <message>
        <source>Recorder&apos;s incoming bandwidth:</source>
        <translation></translation>
    </message>
    <message>
        <source> Mbps</source>
        <translation></translation>
    </message>
    <message>
        <source>Storage system</source>
        <translation></translation>
    </message>
    <message>
        <source>Required capacity</source>
        <translation></translation>
    </message>
    <message>
        <source>Recording bandwidth</source>
        <translation></translation>
    </message>
    <message>
        <source>Data disks per recorder</source>
        <translation></translation>
    </message>
    <message>
        <source>Usable per recorder</source>
        <translation></translation>
    </message>
    <message>
        <source>Recorders</source>
        <translation></translation>
    </message>
    <message>
        <source>Disks</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation></translation>
    </message>
    <message>
        <source>Recorder model:</source>
        <translation></translation>
    </message>
    <message>
        <source>Custom: the bays and bandwidth typed below, no channel limit. Automatic: the catalogue model that needs the fewest recorders.</source>
        <translation></translation>
        <extra-kind>help</extra-kind>
    </message>
    <message>
        <source>Bandwidth reserve:</source>
        <translation></translation>
    </message>
    <message>
        <source> %</source>
        <translation></translation>
    </message>
    <message>
        <source>The share of each recorder&apos;s incoming bandwidth kept free.</source>
        <translation></translation>
        <extra-kind>help</extra-kind>
    </message>
    <message>
        <source>Incoming per recorder</source>
        <translation></translation>
    </message>
    <message>
        <source>Recorders and their groups</source>
        <translation></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation></translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 channels, disks up to %2 TB</source>
        <translation></translation>
    </message>
    <message>
        <source>Chosen automatically</source>
        <translation></translation>
    </message>
    <message>
        <source>The model takes</source>
        <translation></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 (%2 % of %3 kept free)</source>
        <translation></translation>
    </message>
    <message>
        <source>Power</source>
        <translation></translation>
    </message>
    <message>
        <source>Quote</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>SwitchListModel</name>
    <message>
        <source>Ports</source>
        <translation></translation>
    </message>
    <message>
        <source>PoE</source>
        <translation></translation>
    </message>
    <message>
        <source>Uplink</source>
        <translation></translation>
    </message>
    <message>
        <source>the uplink is exceeded</source>
        <translation></translation>
    </message>
    <message>
        <source>Groups: %1</source>
        <translation></translation>
    </message>
    <message>
        <source>PoE budget %1 W, of which %2 W is usable after the headroom</source>
        <translation></translation>
    </message>
    <message>
        <source>Its cameras send %1 Mbps, more than its uplink carries (%2 Mbps).</source>
        <translation></translation>
    </message>
    <message>
        <source>Recorder %1</source>
        <translation></translation>
    </message>
    <message>
        <source>Switch %1</source>
        <translation></translation>
    </message>
    <message>
        <source>%1/%2 W</source>
        <translation></translation>
    </message>
    <message>
        <source>%1/%2 Mbps</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 %2 (%3)</source>
        <translation></translation>
    </message>
    <message>
        <source>PoE ports of %1</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>SwitchRowDelegate</name>
    <message>
        <source>PoE ports of %1</source>
        <translation></translation>
    </message>
    <message>
        <source>Ports</source>
        <translation></translation>
    </message>
    <message>
        <source>PoE</source>
        <translation></translation>
    </message>
    <message>
        <source>Uplink</source>
        <translation></translation>
    </message>
    <message>
        <source>Groups: %1</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Update Data</source>
        <translation></translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation></translation>
    </message>
    <message>
        <source>tip text</source>
        <translation></translation>
    </message>
    <message>
        <source>Export Data</source>
        <translation></translation>
    </message>
    <message>
        <source>Import Templete</source>
        <translation>Import Template</translation>
    </message>
    <message>
        <source>Tip: Need to Restart</source>
        <translation>Note: takes effect after a restart</translation>
    </message>
    <message>
        <source>Scene,Encoding,Resolution,Recommended Bitrate(kbps),Picture Path
</source>
        <translation></translation>
    </message>
    <message>
        <source>Hospital,H.265,720P,1204,D:\secne\hospital1.png
</source>
        <translation></translation>
    </message>
    <message>
        <source>Hospital,H.264,1080P,2048,D:\secne\hospital2.png
</source>
        <translation></translation>
    </message>
    <message>
        <source>Save File</source>
        <translation></translation>
    </message>
    <message>
        <source>Export Failure.</source>
        <translation>Export failed.</translation>
    </message>
    <message>
        <source>Export Success.</source>
        <translation>Export complete.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation></translation>
    </message>
    <message>
        <source>Import Failure.</source>
        <translation>Import failed.</translation>
    </message>
    <message>
        <source>Import Success, Restart Software to Work.</source>
        <translation>Import complete. Restart the program to use the new data.</translation>
    </message>
</context>
<context>
    <name>VariantDialog</name>
    <message>
        <source>Another variant is already called “%1”.</source>
        <translation></translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation></translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation></translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation></translation>
    </message>
    <message>
        <source>Scene complexity</source>
        <translation></translation>
    </message>
    <message>
        <source>Recording</source>
        <translation></translation>
    </message>
    <message>
        <source>Event share (%)</source>
        <translation></translation>
    </message>
    <message>
        <source>Recording hours a day</source>
        <translation></translation>
    </message>
    <message>
        <source>Days kept</source>
        <translation></translation>
    </message>
    <message>
        <source>Live-view sub-stream (kbps)</source>
        <translation></translation>
    </message>
    <message>
        <source>Disk size (TB)</source>
        <translation></translation>
    </message>
    <message>
        <source>RAID</source>
        <translation></translation>
    </message>
    <message>
        <source>Hot spares</source>
        <translation></translation>
    </message>
    <message>
        <source>Bays per recorder</source>
        <translation></translation>
    </message>
    <message>
        <source>Recorder model</source>
        <translation></translation>
    </message>
    <message>
        <source>Live-view clients</source>
        <translation></translation>
    </message>
    <message>
        <source>Uplink headroom (%)</source>
        <translation></translation>
    </message>
    <message>
        <source>Low</source>
        <translation></translation>
    </message>
    <message>
        <source>High</source>
        <translation></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation></translation>
    </message>
    <message>
        <source>Event</source>
        <translation></translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation></translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation></translation>
    </message>
    <message>
        <source>Add Variant</source>
        <translation></translation>
    </message>
    <message>
        <source>Edit Variant</source>
        <translation></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation></translation>
    </message>
    <message>
        <source>e.g. H.265, 14 days</source>
        <translation></translation>
    </message>
    <message>
        <source>The changes to groups apply to:</source>
        <translation></translation>
    </message>
    <message>
        <source>All groups</source>
        <translation></translation>
    </message>
    <message>
        <source>Changes:</source>
        <translation></translation>
    </message>
    <message>
        <source>+ Add Change</source>
        <translation></translation>
    </message>
    <message>
        <source>Add</source>
        <translation></translation>
    </message>
    <message>
        <source>Save</source>
        <translation></translation>
    </message>
    <message>
        <source>Remove this change</source>
        <translation></translation>
    </message>
    <message>
        <source>Add at least one change.</source>
        <translation></translation>
    </message>
    <message>
        <source>Tick the groups the changes apply to, or choose all groups.</source>
        <translation></translation>
    </message>
    <message>
        <source>Setting to change</source>
        <translation></translation>
    </message>
    <message>
        <source>New value</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>VariantNameDialog</name>
    <message>
        <source>Rename Variant</source>
        <translation></translation>
    </message>
    <message>
        <source>New name of “%1”:</source>
        <translation></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>VelomarMainPage</name>
    <message>
        <source>Velomar</source>
        <translation></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation></translation>
    </message>
    <message>
        <source>Exit the Velomar software?</source>
        <translation>Exit Velomar?</translation>
    </message>
    <message>
        <source>Language</source>
        <translation></translation>
    </message>
    <message>
        <source>Save the changes to “%1” before closing?</source>
        <translation></translation>
    </message>
    <message>
        <source>New Plan</source>
        <translation></translation>
    </message>
    <message>
        <source>Open Plan…</source>
        <translation></translation>
    </message>
    <message>
        <source>Save</source>
        <translation></translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation></translation>
    </message>
    <message>
        <source>Recent Plans</source>
        <translation></translation>
    </message>
    <message>
        <source>Import Camera List…</source>
        <translation></translation>
    </message>
    <message>
        <source>Export Camera List…</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 — Velomar</source>
        <translation></translation>
    </message>
    <message>
        <source>No Recent Plans</source>
        <translation></translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation></translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation></translation>
    </message>
    <message>
        <source>Replace File</source>
        <translation></translation>
    </message>
    <message>
        <source>“%1” already exists. Replace it?</source>
        <translation></translation>
    </message>
    <message>
        <source>Replace</source>
        <translation></translation>
    </message>
    <message>
        <source>Save the changes to “%1” before starting a new plan?</source>
        <translation></translation>
    </message>
    <message>
        <source>Open Plan</source>
        <translation></translation>
    </message>
    <message>
        <source>Velomar plans (*.velomar);;All files (*)</source>
        <translation></translation>
    </message>
    <message>
        <source>The plan could not be opened.</source>
        <translation></translation>
    </message>
    <message>
        <source>Save the changes to “%1” before opening another plan?</source>
        <translation></translation>
    </message>
    <message>
        <source>Save Plan As</source>
        <translation></translation>
    </message>
    <message>
        <source>Velomar plans (*.velomar)</source>
        <translation></translation>
    </message>
    <message>
        <source>Save Plan</source>
        <translation></translation>
    </message>
    <message>
        <source>The plan was not saved.</source>
        <translation></translation>
    </message>
    <message>
        <source>Import Camera List</source>
        <translation></translation>
    </message>
    <message>
        <source>Camera lists (*.csv);;All files (*)</source>
        <translation></translation>
    </message>
    <message>
        <source>The camera list could not be imported.</source>
        <translation></translation>
    </message>
    <message>
        <source>The camera list holds no channel groups.</source>
        <translation></translation>
    </message>
    <message>
        <source>The camera list was imported with these remarks:</source>
        <translation></translation>
    </message>
    <message>
        <source>Export Camera List</source>
        <translation></translation>
    </message>
    <message>
        <source>Camera lists (*.csv)</source>
        <translation></translation>
    </message>
    <message>
        <source>The camera list was not exported.</source>
        <translation></translation>
    </message>
    <message>
        <source>Restore Plan</source>
        <translation></translation>
    </message>
    <message>
        <source>The plan from the last session could not be restored.</source>
        <translation></translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation></translation>
    </message>
    <message>
        <source>Velomar was not closed properly last time. Restore the unsaved changes to “%1”?
Channel groups: %2</source>
        <translation></translation>
    </message>
    <message>
        <source>Restore</source>
        <translation></translation>
    </message>
    <message>
        <source>Discard</source>
        <translation></translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation></translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation></translation>
    </message>
    <message>
        <source>Import Equipment…</source>
        <translation></translation>
    </message>
    <message>
        <source>Export Equipment…</source>
        <translation></translation>
    </message>
    <message>
        <source>Import Equipment</source>
        <translation></translation>
    </message>
    <message>
        <source>Equipment lists (*.csv);;All files (*)</source>
        <translation></translation>
    </message>
    <message>
        <source>The equipment list could not be imported.</source>
        <translation></translation>
    </message>
    <message numerus="yes">
        <source>%n model(s) added to your equipment catalogue.</source>
        <translation>
            <numerusform>%n model added to your equipment catalogue.</numerusform>
            <numerusform>%n models added to your equipment catalogue.</numerusform>
        </translation>
    </message>
    <message>
        <source>Export Equipment</source>
        <translation></translation>
    </message>
    <message>
        <source>Equipment lists (*.csv)</source>
        <translation></translation>
    </message>
    <message>
        <source>Equipment</source>
        <translation></translation>
    </message>
    <message>
        <source>The equipment list was not exported.</source>
        <translation></translation>
    </message>
    <message>
        <source>User Manual</source>
        <translation></translation>
    </message>
    <message>
        <source>Company Branding…</source>
        <translation></translation>
    </message>
    <message>
        <source>The language was changed for this session only: it could not be saved to %1.</source>
        <translation></translation>
    </message>
    <message>
        <source>The language was changed for this session only: it could not be saved to %1: %2.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>WidgetDeviceListBorder</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:18pt; color:#D9DaDb;&quot;&gt;NO DEVICE, &lt;/span&gt;&lt;span style=&quot; font-size:18pt; font-weight:600; color:#D9dadb;&quot;&gt;Please Add Device!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:18pt; color:#D9DaDb;&quot;&gt;No devices yet. &lt;/span&gt;&lt;span style=&quot; font-size:18pt; font-weight:600; color:#D9dadb;&quot;&gt;Add one on the left.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>apt::ToolsApplication</name>
    <message>
        <source>Hint</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>Display resolution less than 1024*768,are you sure to start the program?</source>
        <translation>The screen resolution is below 1024 × 768. Start the program anyway?</translation>
    </message>
    <message>
        <source>Velomar is already running.</source>
        <translation></translation>
    </message>
    <message>
        <source>Velomar</source>
        <translation></translation>
    </message>
    <message>
        <source>Velomar could not be restarted. Start it again yourself.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>cli::Arguments</name>
    <message>
        <source>Frame standard of the frame rates: pal (default) or ntsc.</source>
        <translation></translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>Disk size for the recording time: 4TB (default), 500GB or a number of TB.</source>
        <translation></translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>Archive period in days (0-%1).</source>
        <translation></translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>Archive period in weeks (0-%1; default 1 week).</source>
        <translation></translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>Archive period in months of 30 days (0-%1).</source>
        <translation></translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>Recording hours a day (0-%1, default %1), for both figures.</source>
        <translation></translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>Output: table (default), json or csv.</source>
        <translation></translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>Also save the plan to this file once everything succeeded.</source>
        <translation></translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>Language of the messages and of the encodings offered: en, zh or ru.</source>
        <translation></translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>A plan file (.velomar), a camera list (.csv), or - for a camera list on standard input.</source>
        <translation></translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>No input file given.</source>
        <translation></translation>
    </message>
    <message>
        <source>Only one input file, not %1: %2</source>
        <translation></translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not %3</source>
        <translation></translation>
    </message>
    <message>
        <source>pal or ntsc</source>
        <translation></translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>a whole number of TB or GB from 0 to %1, such as 4TB or 500GB</source>
        <translation></translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>a whole number from 0 to %1</source>
        <translation></translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>Only one of --days, --weeks and --months, not %1</source>
        <translation></translation>
    </message>
    <message>
        <source> and </source>
        <translation></translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>a whole number of hours from 0 to %1</source>
        <translation></translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>table, json or csv</source>
        <translation></translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>%1 needs a file name</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 writes a file, not standard output</source>
        <translation></translation>
    </message>
    <message>
        <source>en, zh or ru</source>
        <translation></translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>Storage system: the size of one disk in TB as sold (%1-%2, default %3).</source>
        <translation></translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>Storage system: disk bays per recorder (%1-%2, default %3).</source>
        <translation></translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>Storage system: RAID level none, 1, 5 (default), 6 or 10.</source>
        <translation></translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>Storage system: hot spares per recorder (0-%1, default %2).</source>
        <translation></translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>Storage system: a recorder&apos;s maximum incoming bandwidth in Mbps (%1-%2, default %3).</source>
        <translation></translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>Network: clients watching live view at once (%1-%2, default %3).</source>
        <translation></translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>Network: headroom kept on the uplink in percent (0-%1, default %2).</source>
        <translation></translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>a whole number from %1 to %2</source>
        <translation></translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>none, 1, 5, 6 or 10</source>
        <translation></translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>Storage system: the recorder, a model of the equipment catalogue, auto (the model that needs the fewest recorders) or custom (default: the bays and bandwidth above, no channel limit).</source>
        <translation></translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>Storage system: percent of a recorder&apos;s incoming bandwidth kept free (0-%1, default %2).</source>
        <translation></translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>An equipment list (CSV) whose models are added to the catalogue for this run.</source>
        <translation></translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>a recorder model, auto or custom</source>
        <translation></translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>Power: the PoE switch for the IP cameras, a model of the equipment catalogue, auto (the model that needs the fewest switches) or none (default: no switches).</source>
        <translation></translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>Power: count a PoE budget by what each port reserves for its class (class, default) or by the cameras&apos; measured draw (measured).</source>
        <translation></translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>Power: percent of each PoE budget kept free (0-%1, default %2).</source>
        <translation></translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>A price list (CSV: item,model,unit_price) whose prices replace or add to the plan&apos;s own for the bill of materials; given more than once, a later list wins.</source>
        <translation></translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>The currency of the prices, an ISO 4217 code such as EUR (default: the plan&apos;s, else the system&apos;s).</source>
        <translation></translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>A variant compared with the plan: a name, then the changes as key=value separated by commas, the group changes limited to some groups by groups=1;3 (numbers or names). Keys: encoding, resolution, fps, complexity, recording, event_share, hours, retention_days, substream_kbps, disk_tb, raid, spares, bays, recorder, clients, headroom. Given more than once, each is a variant; with the plan&apos;s own at most %1.</source>
        <translation></translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>Recommends the bitrates of a camera list or plan and computes its bandwidth, how long a disk holds the recordings, the disk an archive period needs, the recorders and disks of a storage system, the network link, the PoE switches that power the cameras and the bill of materials.</source>
        <translation></translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>a switch model, auto or none</source>
        <translation></translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>class or measured</source>
        <translation></translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>a currency code of three letters, such as EUR</source>
        <translation></translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>%1: two variants are named &quot;%2&quot;</source>
        <translation></translation>
    </message>
    <message>
        <source>%1: at most %2 variants, not %3</source>
        <translation></translation>
    </message>
    <message>
        <source>User manual: %1</source>
        <extracomment>The last line of velomar-calc --help: where the user manual (a PDF) is.</extracomment>
        <translation></translation>
        <extra-kind>help</extra-kind>
    </message>
</context>
<context>
    <name>cli::Calc</name>
    <message>
        <source>no bitrate tables in %1: the data files belong beside the program</source>
        <translation></translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation></translation>
    </message>
    <message>
        <source>is a folder, not a plan or a camera list</source>
        <translation></translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation></translation>
    </message>
    <message>
        <source>the output could not be written</source>
        <translation></translation>
    </message>
    <message>
        <source>Try &apos;velomar-calc --help&apos; for more information.</source>
        <translation></translation>
    </message>
    <message>
        <source>--recorder %1: no such recorder model in %2</source>
        <translation></translation>
    </message>
    <message>
        <source> or </source>
        <translation></translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>--switch %1: no such switch model in %2</source>
        <translation></translation>
    </message>
    <message>
        <source>--variant %1: no such recorder model in %2</source>
        <translation></translation>
    </message>
    <message>
        <source>--prices %1: with the plan&apos;s own these come to %2 prices; a plan keeps at most %3</source>
        <translation></translation>
    </message>
    <message numerus="yes">
        <source>--variant: the plan has %n variant(s) of its own; with these %1 there would be %2, at most %3 are compared</source>
        <translation>
            <numerusform>--variant: the plan has %n variant of its own; with these %1 there would be %2, at most %3 are compared</numerusform>
            <numerusform>--variant: the plan has %n variants of its own; with these %1 there would be %2, at most %3 are compared</numerusform>
        </translation>
    </message>
    <message>
        <source>--variant: the plan already has a variant named &quot;%1&quot;</source>
        <translation></translation>
    </message>
    <message>
        <source>--variant %1: %2</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>cli::Output</name>
    <message>
        <source>low</source>
        <translation></translation>
    </message>
    <message>
        <source>high</source>
        <translation></translation>
    </message>
    <message>
        <source>medium</source>
        <translation></translation>
    </message>
    <message>
        <source>live view</source>
        <translation></translation>
    </message>
    <message>
        <source>recording</source>
        <translation></translation>
    </message>
    <message>
        <source>both</source>
        <translation></translation>
    </message>
    <message>
        <source>#</source>
        <translation></translation>
    </message>
    <message>
        <source>Name</source>
        <translation></translation>
    </message>
    <message>
        <source>Type</source>
        <translation></translation>
    </message>
    <message>
        <source>Count</source>
        <translation></translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation></translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation></translation>
    </message>
    <message>
        <source>FPS / scene</source>
        <translation></translation>
    </message>
    <message>
        <source>Complexity</source>
        <translation></translation>
    </message>
    <message>
        <source>kbps each</source>
        <translation></translation>
    </message>
    <message>
        <source>Usage</source>
        <translation></translation>
    </message>
    <message>
        <source>Total kbps</source>
        <translation></translation>
    </message>
    <message>
        <source>Channel groups (NTSC)</source>
        <translation></translation>
    </message>
    <message>
        <source>Channel groups (PAL)</source>
        <translation></translation>
    </message>
    <message>
        <source>* typed rather than recommended</source>
        <translation></translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n day</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n week(s)</source>
        <translation>
            <numerusform>%n week</numerusform>
            <numerusform>%n weeks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n month</numerusform>
            <numerusform>%n months</numerusform>
        </translation>
    </message>
    <message>
        <source>Channels (live view)</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 (IPC %2, DVR %3)</source>
        <translation></translation>
    </message>
    <message>
        <source>Recording bandwidth</source>
        <translation></translation>
    </message>
    <message>
        <source>Live-view bandwidth</source>
        <translation></translation>
    </message>
    <message>
        <source>Recording time on %1 at %2 h a day</source>
        <translation></translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation></translation>
    </message>
    <message>
        <source>Disk for %1 at %2 h a day</source>
        <translation></translation>
    </message>
    <message>
        <source>Recording</source>
        <translation></translation>
    </message>
    <message>
        <source>Hours a day</source>
        <translation></translation>
    </message>
    <message>
        <source>Days kept</source>
        <translation></translation>
    </message>
    <message>
        <source>Sub-stream kbps</source>
        <translation></translation>
    </message>
    <message>
        <source>GB a day</source>
        <translation></translation>
    </message>
    <message>
        <source>Required GB</source>
        <translation></translation>
    </message>
    <message>
        <source>live view only</source>
        <translation></translation>
    </message>
    <message>
        <source>event, %1 %</source>
        <translation></translation>
    </message>
    <message>
        <source>continuous</source>
        <translation></translation>
    </message>
    <message>
        <source>Storage per group for %1 at %2 h a day</source>
        <translation></translation>
    </message>
    <message>
        <source>* the group&apos;s own setting; the others follow the calculator</source>
        <translation></translation>
    </message>
    <message>
        <source>no RAID</source>
        <translation></translation>
    </message>
    <message>
        <source>RAID %1</source>
        <translation></translation>
    </message>
    <message>
        <source>Storage system</source>
        <translation></translation>
    </message>
    <message>
        <source>Each recorder</source>
        <translation></translation>
    </message>
    <message>
        <source>Recorders</source>
        <translation></translation>
    </message>
    <message>
        <source>Network uplink</source>
        <translation></translation>
    </message>
    <message numerus="yes">
        <source>%1 Mbps for %n live-view client(s) with %2 % headroom</source>
        <translation>
            <numerusform>%1 Mbps for %n live-view client with %2 % headroom</numerusform>
            <numerusform>%1 Mbps for %n live-view clients with %2 % headroom</numerusform>
        </translation>
    </message>
    <message>
        <source>100 Mbit/s</source>
        <translation></translation>
    </message>
    <message>
        <source>1 Gbit/s</source>
        <translation></translation>
    </message>
    <message>
        <source>10 Gbit/s</source>
        <translation></translation>
    </message>
    <message>
        <source>more than 10 Gbit/s</source>
        <translation></translation>
    </message>
    <message>
        <source>%1, %2 % used</source>
        <translation></translation>
    </message>
    <message>
        <source>Network link</source>
        <translation></translation>
    </message>
    <message numerus="yes">
        <source>%1 TB disks, %2 bays, %3, %n hot spare(s), %4 Mbps a recorder</source>
        <translation>
            <numerusform>%1 TB disks, %2 bays, %3, %n hot spare, %4 Mbps a recorder</numerusform>
            <numerusform>%1 TB disks, %2 bays, %3, %n hot spares, %4 Mbps a recorder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n data disk(s), %1 TB (%2 TiB) usable</source>
        <translation>
            <numerusform>%n data disk, %1 TB (%2 TiB) usable</numerusform>
            <numerusform>%n data disks, %1 TB (%2 TiB) usable</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, with %n disk(s) in all</source>
        <translation>
            <numerusform>%1, with %n disk in all</numerusform>
            <numerusform>%1, with %n disks in all</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n channel(s), %2 Mbps, %3 bays, disks up to %4 TB</source>
        <translation>
            <numerusform>%1: %n channel, %2 Mbps, %3 bays, disks up to %4 TB</numerusform>
            <numerusform>%1: %n channels, %2 Mbps, %3 bays, disks up to %4 TB</numerusform>
        </translation>
    </message>
    <message>
        <source>Recorder model</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 (chosen automatically)</source>
        <translation></translation>
    </message>
    <message>
        <source>Bandwidth reserve</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 % of a recorder&apos;s incoming bandwidth kept free, %2 Mbps usable</source>
        <translation></translation>
    </message>
    <message>
        <source>Channels</source>
        <translation></translation>
    </message>
    <message>
        <source>Incoming Mbps</source>
        <translation></translation>
    </message>
    <message>
        <source>Storage TB</source>
        <translation></translation>
    </message>
    <message>
        <source>Disks</source>
        <translation></translation>
    </message>
    <message>
        <source>Groups</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 %2 (%3)</source>
        <translation></translation>
    </message>
    <message>
        <source>! recorder %1: %2</source>
        <translation></translation>
    </message>
    <message>
        <source>Recorders (%1)</source>
        <translation></translation>
    </message>
    <message>
        <source>its cameras send %1 Mbps; its uplink takes %2 Mbps</source>
        <translation></translation>
    </message>
    <message>
        <source>by measured draw</source>
        <translation></translation>
    </message>
    <message>
        <source>by class</source>
        <translation></translation>
    </message>
    <message>
        <source>none needed</source>
        <translation></translation>
    </message>
    <message>
        <source>%1, none placed</source>
        <translation></translation>
    </message>
    <message numerus="yes">
        <source>%n × %1</source>
        <translation>
            <numerusform>%n × %1</numerusform>
            <numerusform>%n × %1</numerusform>
        </translation>
    </message>
    <message>
        <source>PoE switches</source>
        <translation></translation>
    </message>
    <message>
        <source>PoE budgets</source>
        <translation></translation>
    </message>
    <message>
        <source>counted %1, %2 % of each kept free</source>
        <translation></translation>
    </message>
    <message numerus="yes">
        <source>%1 W for %n camera(s)</source>
        <translation>
            <numerusform>%1 W for %n camera</numerusform>
            <numerusform>%1 W for %n cameras</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1; %n camera(s) without a port</source>
        <translation>
            <numerusform>%1; %n camera without a port</numerusform>
            <numerusform>%1; %n cameras without a port</numerusform>
        </translation>
    </message>
    <message>
        <source>PoE power</source>
        <translation></translation>
    </message>
    <message>
        <source>PoE ports</source>
        <translation></translation>
    </message>
    <message>
        <source>PoE ports (%1)</source>
        <translation></translation>
    </message>
    <message>
        <source>Switch</source>
        <translation></translation>
    </message>
    <message>
        <source>Ports</source>
        <translation></translation>
    </message>
    <message>
        <source>PoE W</source>
        <translation></translation>
    </message>
    <message>
        <source>Uplink Mbps</source>
        <translation></translation>
    </message>
    <message>
        <source>recorder %1</source>
        <translation></translation>
    </message>
    <message>
        <source>! switch %1: %2</source>
        <translation></translation>
    </message>
    <message>
        <source>Item</source>
        <translation></translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation></translation>
    </message>
    <message>
        <source>Unit price</source>
        <translation></translation>
    </message>
    <message>
        <source>Total</source>
        <translation></translation>
    </message>
    <message>
        <source>Bill of materials</source>
        <translation></translation>
    </message>
    <message>
        <source>Total: %1 %2</source>
        <translation></translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) without a price, not in the total</source>
        <translation>
            <numerusform>%n line without a price, not in the total</numerusform>
            <numerusform>%n lines without a price, not in the total</numerusform>
        </translation>
    </message>
    <message>
        <source>Quantities only: no price is known for any of these items.</source>
        <translation></translation>
    </message>
    <message>
        <source>%1, %2 %</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation></translation>
    </message>
    <message>
        <source>Plan</source>
        <translation></translation>
    </message>
    <message>
        <source>Recording kbps</source>
        <translation></translation>
    </message>
    <message>
        <source>Live-view kbps</source>
        <translation></translation>
    </message>
    <message>
        <source>Storage needed GB</source>
        <translation></translation>
    </message>
    <message>
        <source>Link</source>
        <translation></translation>
    </message>
    <message>
        <source>Cost %1</source>
        <translation></translation>
    </message>
    <message>
        <source>Comparison with the variants (difference to the plan)</source>
        <translation></translation>
    </message>
    <message>
        <source>! %1: %2</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 (not workable)</source>
        <translation></translation>
    </message>
    <message>
        <source>* the lowest of the workable columns</source>
        <translation></translation>
    </message>
    <message>
        <source>less than a week</source>
        <translation></translation>
    </message>
    <message>
        <source>less than a month</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>engine::CameraList</name>
    <message>
        <source>%1: further warnings left out</source>
        <translation></translation>
    </message>
    <message>
        <source>the text is not valid UTF-8; save the list as &quot;CSV UTF-8&quot;</source>
        <translation></translation>
    </message>
    <message>
        <source>unknown column, ignored</source>
        <translation></translation>
    </message>
    <message>
        <source>the column appears twice in the header (columns %1 and %2)</source>
        <translation></translation>
    </message>
    <message>
        <source>the header has no such column, and every list needs it; the first row must name the columns</source>
        <translation></translation>
    </message>
    <message>
        <source>the row has more fields than the header has columns (%1); a separator inside a value needs quotes</source>
        <translation></translation>
    </message>
    <message>
        <source>the column has no name; its values are ignored</source>
        <translation></translation>
    </message>
    <message>
        <source>every group needs a channel count</source>
        <translation></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a whole number</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 channels is out of range; use %2 to %3</source>
        <translation></translation>
    </message>
    <message>
        <source>unknown type &apos;%1&apos;; use IPC or DVR</source>
        <translation></translation>
    </message>
    <message>
        <source>the program&apos;s data offers no encoding to default to</source>
        <translation></translation>
    </message>
    <message>
        <source>unknown encoding &apos;%1&apos;; use one of: %2</source>
        <translation></translation>
    </message>
    <message>
        <source>the encoding %1 offers no resolution for %2</source>
        <translation></translation>
    </message>
    <message>
        <source>unknown resolution &apos;%1&apos; for %2 %3; use one of: %4</source>
        <translation></translation>
    </message>
    <message>
        <source>the program&apos;s data offers no frame rate to default to</source>
        <translation></translation>
    </message>
    <message>
        <source>frame rate &apos;%1&apos; is not offered under %2; use one of: %3</source>
        <translation></translation>
    </message>
    <message>
        <source>unknown complexity &apos;%1&apos;; use low, medium or high</source>
        <translation></translation>
    </message>
    <message>
        <source>unknown usage &apos;%1&apos;; use live, record or both</source>
        <translation></translation>
    </message>
    <message>
        <source>no bitrate is recommended for %1 %2 at %3 fps; give one in bitrate_kbps</source>
        <translation></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a whole number of kbps</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 kbps is out of range; use %2 to %3</source>
        <translation></translation>
    </message>
    <message>
        <source>the file is larger than %1 MiB and is not read; a camera list is far smaller</source>
        <translation></translation>
    </message>
    <message>
        <source>a quote opened here is never closed</source>
        <translation></translation>
    </message>
    <message>
        <source>text follows a closing quote; a quote inside a quoted value is written twice (&quot;&quot;)</source>
        <translation></translation>
    </message>
    <message>
        <source>the list has more than %1 groups</source>
        <translation></translation>
    </message>
    <message>
        <source>the file is empty; a camera list starts with a header row naming its columns, such as name,count</source>
        <translation></translation>
    </message>
    <message>
        <source>the list has no groups</source>
        <translation></translation>
    </message>
    <message>
        <source>%1: cannot be written: %2</source>
        <translation></translation>
    </message>
    <message>
        <source>unknown recording &apos;%1&apos;; use continuous or event</source>
        <translation></translation>
    </message>
    <message>
        <source>a share of the time is only for event recording; set recording to event or leave event_share empty</source>
        <translation></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a whole number of percent</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 % is out of range; use %2 to %3</source>
        <translation></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a whole number of hours</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 hours a day is out of range; use %2 to %3</source>
        <translation></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a whole number of days</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 days is out of range; use %2 to %3</source>
        <translation></translation>
    </message>
    <message>
        <source>the name is %1 characters long; a name has at most %2</source>
        <translation></translation>
    </message>
    <message>
        <source>unknown bitrate source &apos;%1&apos;; use typed or recommended</source>
        <translation></translation>
    </message>
    <message>
        <source>a typed bitrate needs its value; give it, or leave bitrate_source empty for the recommendation</source>
        <translation></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a recorder&apos;s number</source>
        <translation></translation>
    </message>
    <message>
        <source>recorder %1 is out of range; use %2 to %3</source>
        <translation></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number of kbps</source>
        <translation></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a PoE class; use 0 to 8, none, or leave it empty for the class of the group&apos;s type</source>
        <translation></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a draw in W; use a number above 0, up to %2, or leave it empty</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>engine::Comparison</name>
    <message numerus="yes">
        <source>%n recorder(s)</source>
        <translation>
            <numerusform>%n recorder</numerusform>
            <numerusform>%n recorders</numerusform>
        </translation>
        <extra-kind>part</extra-kind>
    </message>
    <message numerus="yes">
        <source>%n disk(s)</source>
        <translation>
            <numerusform>%n disk</numerusform>
            <numerusform>%n disks</numerusform>
        </translation>
        <extra-kind>part</extra-kind>
    </message>
    <message numerus="yes">
        <source>%n switch(es)</source>
        <translation>
            <numerusform>%n switch</numerusform>
            <numerusform>%n switches</numerusform>
        </translation>
        <extra-kind>part</extra-kind>
    </message>
</context>
<context>
    <name>engine::Equipment</name>
    <message>
        <source>the column appears twice in the header (columns %1 and %2)</source>
        <translation></translation>
    </message>
    <message>
        <source>the header has no such column; the first row names the columns: %1</source>
        <translation></translation>
    </message>
    <message>
        <source>a value is needed here, a whole number from %1 to %2</source>
        <translation></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a whole number from %2 to %3</source>
        <translation></translation>
    </message>
    <message>
        <source>a number from 0 to %1, at most three decimals</source>
        <translation></translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>a number above 0, up to %1, at most three decimals</source>
        <translation></translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>a value is needed here, %1</source>
        <translation></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not %2</source>
        <translation></translation>
    </message>
    <message>
        <source>list the levels offered separated by &apos;;&apos;, from none, 1, 5, 6, 10</source>
        <translation></translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>a value is needed here: %1</source>
        <translation></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a RAID level: %2</source>
        <translation></translation>
    </message>
    <message>
        <source>RAID %1 is listed twice</source>
        <translation></translation>
    </message>
    <message>
        <source>the row has more fields than the header has columns (%1); a comma inside a value needs quotes</source>
        <translation></translation>
    </message>
    <message>
        <source>unknown kind &apos;%1&apos;; use recorder, switch or disk</source>
        <translation></translation>
    </message>
    <message>
        <source>a %1 has no such value; leave the cell empty</source>
        <translation></translation>
    </message>
    <message>
        <source>every %1 needs a model name</source>
        <translation></translation>
    </message>
    <message>
        <source>the name is %1 characters long; use at most %2</source>
        <translation></translation>
    </message>
    <message>
        <source>the name holds a control character</source>
        <translation></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a word of its own for the recorder choice; name the model otherwise</source>
        <translation></translation>
    </message>
    <message>
        <source>the recorder &apos;%1&apos; is listed twice</source>
        <translation></translation>
    </message>
    <message>
        <source>PoE ports need a PoE budget above 0 W</source>
        <translation></translation>
    </message>
    <message>
        <source>the switch &apos;%1&apos; is listed twice</source>
        <translation></translation>
    </message>
    <message>
        <source>a %1 TB disk is listed twice</source>
        <translation></translation>
    </message>
    <message>
        <source>the file is larger than %1 MiB and is not read; an equipment list is far smaller</source>
        <translation></translation>
    </message>
    <message>
        <source>the text is not valid UTF-8; save the list as &quot;CSV UTF-8&quot;</source>
        <translation></translation>
    </message>
    <message>
        <source>a quote is never closed, or text follows a closing quote; a quote inside a quoted value is written twice (&quot;&quot;)</source>
        <translation></translation>
    </message>
    <message>
        <source>the list has more than %1 models</source>
        <translation></translation>
    </message>
    <message>
        <source>the file is empty; an equipment list starts with a header row naming its columns</source>
        <translation></translation>
    </message>
    <message>
        <source>%1: cannot be written: %2</source>
        <translation></translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a word of its own for the switch choice; name the model otherwise</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>engine::FileRead</name>
    <message>
        <source>no such file</source>
        <translation></translation>
    </message>
    <message>
        <source>is a folder, not a file</source>
        <translation></translation>
    </message>
    <message>
        <source>is not a regular file</source>
        <translation></translation>
    </message>
    <message>
        <source>could not be opened: %1</source>
        <translation></translation>
    </message>
    <message>
        <source>could not be read: %1</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>engine::Placement</name>
    <message>
        <source>The recorder %1 offers RAID %2, not %3.</source>
        <translation></translation>
    </message>
    <message>
        <source>The recorder %1 takes disks of up to %2 TB, not %3 TB.</source>
        <translation></translation>
    </message>
    <message>
        <source>Group %1 (%2): one channel keeps %3 TB, more than a recorder holds (%4 TB).</source>
        <translation></translation>
    </message>
    <message>
        <source>Group %1 (%2): one channel sends %3 Mbps, more than a recorder takes in (%4 Mbps).</source>
        <translation></translation>
    </message>
    <message>
        <source>pinned groups put %1 channels on it; it takes %2</source>
        <translation></translation>
    </message>
    <message>
        <source>pinned groups send it %1 Mbps; it takes in %2 Mbps</source>
        <translation></translation>
    </message>
    <message>
        <source>pinned groups keep %1 TB on it; it holds %2 TB</source>
        <translation></translation>
    </message>
    <message>
        <source>The recorder model &quot;%1&quot; is not in the equipment catalogue.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>engine::PlanFile</name>
    <message>
        <source>a list</source>
        <translation></translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>an object</source>
        <translation></translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 must be an object ({ ... }), not %2</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 must be text, not %2</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 must be a whole number from %2 to %3, not %4</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 must be a number from %2 to %3, not %4</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 must be one of %2, not %3</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 must be a whole number, 1 or more, not %2</source>
        <translation></translation>
    </message>
    <message>
        <source>the file was written by a newer Velomar: it has plan format version %1, and this Velomar reads format versions up to %2</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 must be %2, not %3: this is not a Velomar plan</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 must be a list ([ ... ]), not %2</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 holds %2 groups; a plan has at most %3</source>
        <translation></translation>
    </message>
    <message>
        <source>column %1: %2</source>
        <translation></translation>
    </message>
    <message>
        <source>the file is larger than %1 MiB, the limit for plan files</source>
        <translation></translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation></translation>
    </message>
    <message>
        <source>the file is UTF-16 text; plan files are UTF-8</source>
        <translation></translation>
    </message>
    <message>
        <source>the file is not UTF-8 text (byte 0x%1); plan files are UTF-8</source>
        <translation></translation>
    </message>
    <message>
        <source>not valid JSON: %1</source>
        <translation></translation>
    </message>
    <message>
        <source>the file holds a list, not a plan: a plan file is one JSON object ({ ... })</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 could not be saved: %2</source>
        <translation></translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation></translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation></translation>
    </message>
    <message>
        <source>the folder %1 is not writable</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 must be a whole number from %2 to %3, or null to follow the calculator, not %4</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 must be true or false, not %2</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 must be &quot;custom&quot;, &quot;auto&quot; or a recorder model of at most 100 characters, not %2</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 must be a recorder&apos;s number from %2 to %3, or null for none, not %4</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 is %2 characters long; it may have at most %3</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 must be a list of at most %2 variants, not %3</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 must be a list of group numbers or names, not %2</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 must be a list of changes ({&quot;key&quot;: ..., &quot;value&quot;: ...}), not %2</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 must be a PoE class from 0 to 8, &quot;none&quot;, or null for the class of the group&apos;s type, not %2</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 must be a draw in W above 0, up to %2, or null for none, not %3</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 must be &quot;none&quot;, &quot;auto&quot; or a switch model of at most %2 characters, not %3</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 must be a number from 0 to %2 with at most two decimals, not %3</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 must be a currency code of three capital letters, such as &quot;EUR&quot;, or null, not %2</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 must be a list of at most %2 prices, not %3</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 must not be empty</source>
        <translation></translation>
    </message>
    <message>
        <source>%1: the %2 &quot;%3&quot; has a price already</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 must be a list of at most %2 lines, not %3</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 must be a group number from 1 to %2 or a group name, not %3</source>
        <translation></translation>
    </message>
    <message>
        <source>%1: another variant is named &quot;%2&quot;</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>engine::Power</name>
    <message>
        <source>Group %1 (%2): PoE class %3 is more than the ports of %4 give (class %5).</source>
        <translation></translation>
    </message>
    <message>
        <source>Group %1 (%2): one camera takes %3 W, more than %4 has to give after the headroom (%5 W).</source>
        <translation></translation>
    </message>
    <message>
        <source>The switch model &quot;%1&quot; is not in the equipment catalogue.</source>
        <translation></translation>
    </message>
    <message>
        <source>The equipment catalogue has no PoE switch.</source>
        <translation></translation>
    </message>
    <message>
        <source>The cameras would need more than a million switches.</source>
        <translation></translation>
    </message>
    <message>
        <source>Group %1 (%2): %3 of its %4 recorded cameras get no power: the PoE ports of %5 (%6 ports, %7 W after the headroom) cannot take them, and no PoE switch is planned.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>engine::Quote</name>
    <message>
        <source>Disk %1 TB</source>
        <translation></translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>Hot spare %1 TB</source>
        <translation></translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>Recorder (as set in the storage system)</source>
        <translation></translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>Recorder %1</source>
        <translation></translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>Switch %1</source>
        <translation></translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>the column appears twice in the header (columns %1 and %2)</source>
        <translation></translation>
    </message>
    <message>
        <source>the header has no such column; the first row names the columns: item,model,unit_price</source>
        <translation></translation>
    </message>
    <message>
        <source>the row has more fields than the header has columns (%1); a comma inside a value needs quotes</source>
        <translation></translation>
    </message>
    <message>
        <source>unknown item &apos;%1&apos;; use recorder, disk, switch or other</source>
        <translation></translation>
    </message>
    <message>
        <source>every price needs a model (a disk: its size in TB)</source>
        <translation></translation>
    </message>
    <message>
        <source>the name is %1 characters long; use at most %2</source>
        <translation></translation>
    </message>
    <message>
        <source>the name holds a control character</source>
        <translation></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a disk size; give the size in TB as a whole number from %2 to %3</source>
        <translation></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a price; give a number from 0 to %2 with at most two decimals, such as 180 or 49.90</source>
        <translation></translation>
    </message>
    <message>
        <source>the %1 &apos;%2&apos; has a price already</source>
        <translation></translation>
    </message>
    <message>
        <source>the file is larger than %1 MiB and is not read; a price list is far smaller</source>
        <translation></translation>
    </message>
    <message>
        <source>the text is not valid UTF-8; save the list as &quot;CSV UTF-8&quot;</source>
        <translation></translation>
    </message>
    <message>
        <source>a quote is never closed, or text follows a closing quote; a quote inside a quoted value is written twice (&quot;&quot;)</source>
        <translation></translation>
    </message>
    <message>
        <source>the list has more than %1 prices</source>
        <translation></translation>
    </message>
    <message>
        <source>the file is empty; a price list starts with the header row item,model,unit_price</source>
        <translation></translation>
    </message>
    <message>
        <source>%1: cannot be written: %2</source>
        <translation></translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>engine::ReadError</name>
    <message>
        <source>column &apos;%1&apos;: </source>
        <translation></translation>
        <extra-kind>part</extra-kind>
    </message>
</context>
<context>
    <name>engine::Recording</name>
    <message>
        <source>A recorder has %1 to %2 disk bays.</source>
        <translation></translation>
    </message>
    <message>
        <source>A disk holds %1 to %2 TB.</source>
        <translation></translation>
    </message>
    <message>
        <source>A recorder takes in %1 to %2 Mbps.</source>
        <translation></translation>
    </message>
    <message>
        <source>The hot spares leave no disk for recordings.</source>
        <translation></translation>
    </message>
    <message>
        <source>RAID 1 needs an even number of disks, at least two, besides the hot spares.</source>
        <translation></translation>
    </message>
    <message>
        <source>RAID 10 needs an even number of disks, at least four, besides the hot spares.</source>
        <translation></translation>
    </message>
    <message>
        <source>RAID 5 needs at least three disks besides the hot spares.</source>
        <translation></translation>
    </message>
    <message>
        <source>RAID 6 needs at least four disks besides the hot spares.</source>
        <translation></translation>
    </message>
    <message>
        <source>The site needs more than a million recorders.</source>
        <translation></translation>
    </message>
    <message>
        <source>A recorder needs at least one disk bay.</source>
        <translation></translation>
    </message>
    <message>
        <source>The disk size must be at least 1 TB.</source>
        <translation></translation>
    </message>
    <message>
        <source>A recorder&apos;s incoming bandwidth must be at least 1 Mbps.</source>
        <translation></translation>
    </message>
    <message>
        <source>The recorder model is not in the equipment catalogue.</source>
        <translation></translation>
    </message>
    <message>
        <source>The recorder model does not offer this RAID level.</source>
        <translation></translation>
    </message>
    <message>
        <source>The disk is larger than the recorder model takes.</source>
        <translation></translation>
    </message>
    <message>
        <source>No recorder in the equipment catalogue takes these groups.</source>
        <translation></translation>
    </message>
    <message>
        <source>One channel of a group is more than a recorder takes.</source>
        <translation></translation>
    </message>
    <message>
        <source>The bandwidth reserve is %1 to %2 percent.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>engine::SceneImport</name>
    <message>
        <source>%1: cannot be written: %2</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>engine::Variants</name>
    <message>
        <source>%1 must be a whole number from %2 to %3, not &quot;%4&quot;</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 must name a choice of the tables, not &quot;%2&quot;</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 must be low, medium or high, not &quot;%2&quot;</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 must be continuous or event, not &quot;%2&quot;</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 must be none, 1, 5, 6 or 10, not &quot;%2&quot;</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 must be custom, auto or a recorder model, not &quot;%2&quot;</source>
        <translation></translation>
    </message>
    <message>
        <source>a variant needs a name</source>
        <translation></translation>
    </message>
    <message>
        <source>the variant name &quot;%1&quot; must have 1 to %2 characters, no colon and no spaces at its ends</source>
        <translation></translation>
    </message>
    <message>
        <source>&quot;Plan&quot; names the plan itself; name the variant otherwise</source>
        <translation></translation>
    </message>
    <message>
        <source>the variant &quot;%1&quot; changes nothing</source>
        <translation></translation>
    </message>
    <message>
        <source>the variant &quot;%1&quot; changes %2 twice</source>
        <translation></translation>
    </message>
    <message>
        <source>a group is chosen by its number or its name, not &quot;%1&quot;</source>
        <translation></translation>
    </message>
    <message>
        <source>no group is numbered or named &quot;%1&quot;</source>
        <translation></translation>
    </message>
    <message>
        <source>Group %1: its rate comes from the scene &quot;%2&quot;; the picture is not changed</source>
        <translation></translation>
    </message>
    <message>
        <source>Group %1: the tables have no encoding &quot;%2&quot;</source>
        <translation></translation>
    </message>
    <message>
        <source>Group %1: the %2 tables have no resolution &quot;%3&quot;</source>
        <translation></translation>
    </message>
    <message>
        <source>Group %1: %2 fps is not a frame rate of the standard</source>
        <translation></translation>
    </message>
    <message>
        <source>Group %1: the tables have no rate for %2 %3 at %4 fps</source>
        <translation></translation>
    </message>
    <message>
        <source>encoding &quot;%1&quot; is in no bitrate table; the encodings are: %2</source>
        <translation></translation>
    </message>
    <message>
        <source>resolution &quot;%1&quot; is in no bitrate table; the resolutions are: %2</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>engine::XmlNode</name>
    <message>
        <source>&lt;%1&gt; holds neither an &lt;NTSC&gt; nor a &lt;PAL&gt; list</source>
        <translation></translation>
    </message>
    <message>
        <source>cannot be opened: %1</source>
        <translation></translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation></translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation></translation>
    </message>
    <message>
        <source>the elements nest deeper than %1 levels</source>
        <translation></translation>
    </message>
    <message>
        <source>not valid XML (column %1): %2</source>
        <translation></translation>
    </message>
    <message>
        <source>the file holds no XML element</source>
        <translation></translation>
    </message>
    <message>
        <source>%1: cannot be written: %2</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>zodiz::BaseDialog</name>
    <message>
        <source>null content</source>
        <translation></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>zodiz::BaseTitle</name>
    <message>
        <source>Options</source>
        <translation></translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation></translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation></translation>
    </message>
    <message>
        <source>Close</source>
        <translation></translation>
    </message>
    <message>
        <source>Velomar</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>zodiz::CDlgAbout</name>
    <message>
        <source>About</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>zodiz::DesktopOpener</name>
    <message>
        <source>No program to open PDF files was found. The user manual is here:</source>
        <translation></translation>
    </message>
    <message>
        <source>No program to show folders was found. The folder is here:</source>
        <translation></translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation></translation>
    </message>
    <message>
        <source>Copied</source>
        <translation></translation>
    </message>
    <message>
        <source>No program to open this file was found. The file is here:</source>
        <translation></translation>
    </message>
    <message>
        <source>Open</source>
        <translation></translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>zodiz::WindowTitle</name>
    <message>
        <source>Menu</source>
        <translation></translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation></translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation></translation>
    </message>
    <message>
        <source>Close</source>
        <translation></translation>
    </message>
    <message>
        <source>Restore</source>
        <translation></translation>
    </message>
    <message>
        <source>Velomar</source>
        <translation></translation>
    </message>
    <message>
        <source>Plans, undo, language, the manual and the about card (F10)</source>
        <translation></translation>
    </message>
</context>
</TS>
