<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>About</name>
    <message>
        <source>Copyright (C) 2026 The Velomar developers</source>
        <translation>版权所有 © 2026 Velomar 开发者</translation>
    </message>
    <message>
        <source>License GPL-3.0-or-later: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.</source>
        <translation>许可证 GPL-3.0-or-later：GNU GPL 第 3 版或更高版本 &lt;https://gnu.org/licenses/gpl.html&gt;。</translation>
    </message>
    <message>
        <source>This is free software: you are free to change and redistribute it.</source>
        <translation>本程序是自由软件：您可以自由修改和重新发布。</translation>
    </message>
    <message>
        <source>There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>在法律允许的范围内，不提供任何担保。</translation>
    </message>
    <message>
        <source>Free software under the GNU GPL version 3 or later</source>
        <translation>依据 GNU GPL 第 3 版或更高版本发布的自由软件</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>Velomar</source>
        <translation>Velomar</translation>
    </message>
    <message>
        <source>User Help</source>
        <translation>用户手册</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>No user manual found.</source>
        <translation>未找到用户手册。</translation>
    </message>
    <message>
        <source>Update Scene</source>
        <translation>更新场景</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>Version %1, build %2</source>
        <translation>版本 %1，构建 %2</translation>
    </message>
</context>
<context>
    <name>BandWidthPage</name>
    <message>
        <source>Channel Counts</source>
        <translation>通道数</translation>
    </message>
    <message>
        <source>IPC Counts</source>
        <translation>IPC 数量</translation>
    </message>
    <message>
        <source>DVR Counts</source>
        <translation>DVR 数量</translation>
    </message>
    <message>
        <source>Total Band Width(%1)</source>
        <translation>总带宽(%1)</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>网络</translation>
    </message>
    <message>
        <source>Clients watching live view:</source>
        <translation>同时预览的客户端：</translation>
    </message>
    <message>
        <source>Uplink headroom:</source>
        <translation>上行余量：</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>Uplink</source>
        <translation>上行带宽</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>链路</translation>
    </message>
    <message>
        <source>Utilisation</source>
        <translation>利用率</translation>
    </message>
</context>
<context>
    <name>BitrateTable</name>
    <message>
        <source>the row has no rates</source>
        <translation>该行没有码率值</translation>
    </message>
    <message>
        <source>the row has %1 rates, the header %2</source>
        <translation>该行有 %1 个码率值，表头有 %2 个</translation>
    </message>
    <message>
        <source>the rate %1 is negative</source>
        <translation>码率 %1 为负数</translation>
    </message>
    <message>
        <source>the rate &quot;%1&quot; is not a whole number of kbps</source>
        <translation>码率“%1”不是以 kbps 为单位的整数</translation>
    </message>
</context>
<context>
    <name>BrandingDialog</name>
    <message>
        <source>Company Branding</source>
        <translation>公司标识</translation>
    </message>
    <message>
        <source>Your company as every report shows it, on the first page and in each page&apos;s header. Kept for every plan; empty fields are left out.</source>
        <translation>每份报告在首页和每页页眉中显示的贵公司信息。适用于所有方案；留空的字段不显示。</translation>
        <extra-kind>help</extra-kind>
    </message>
    <message>
        <source>Company name</source>
        <translation>公司名称</translation>
    </message>
    <message>
        <source>Company:</source>
        <translation>公司：</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>地址：</translation>
    </message>
    <message>
        <source>Address lines</source>
        <translation>地址行</translation>
    </message>
    <message>
        <source>Street
Town and postcode</source>
        <translation>街道
城市和邮编</translation>
    </message>
    <message>
        <source>Contact:</source>
        <translation>联系方式：</translation>
    </message>
    <message>
        <source>Contact lines</source>
        <translation>联系方式行</translation>
    </message>
    <message>
        <source>Phone
Mail or web address</source>
        <translation>电话
电子邮件或网址</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>标志</translation>
    </message>
    <message>
        <source>Choose Logo…</source>
        <translation>选择标志…</translation>
    </message>
    <message>
        <source>A PNG or SVG file of at most %1 MB; a copy is kept in your data folder, so the report does not depend on where the file is.</source>
        <translation>不超过 %1 MB 的 PNG 或 SVG 文件；其副本保存在您的数据文件夹中，因此报告不受原文件位置的影响。</translation>
        <extra-kind>help</extra-kind>
    </message>
    <message>
        <source>Remove Logo</source>
        <translation>移除标志</translation>
    </message>
    <message>
        <source>Logo:</source>
        <translation>标志：</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Your company branding could not be read in full; saving replaces it.
%1</source>
        <translation>无法完整读取贵公司的标识设置；保存将替换它。
%1</translation>
    </message>
    <message>
        <source>No logo</source>
        <translation>无标志</translation>
    </message>
    <message>
        <source>Choose Logo</source>
        <translation>选择标志</translation>
    </message>
    <message>
        <source>Logos (*.png *.svg);;All files (*)</source>
        <translation>标志 (*.png *.svg);;所有文件 (*)</translation>
    </message>
    <message>
        <source>The logo was not changed.
%1</source>
        <translation>标志未更改。
%1</translation>
    </message>
    <message>
        <source>Your company branding was not saved.
%1</source>
        <translation>贵公司的标识设置未保存。
%1</translation>
    </message>
</context>
<context>
    <name>BrandingSettings</name>
    <message>
        <source>%1 is too large for a logo (%2 MB); a logo may be at most %3 MB.</source>
        <translation>%1 作为标志过大（%2 MB）；标志最大为 %3 MB。</translation>
    </message>
    <message>
        <source>%1 is an image of %2 × %3 pixels; a logo may be at most %4 pixels on a side.</source>
        <translation>%1 是 %2 × %3 像素的图像；标志每边最多 %4 像素。</translation>
    </message>
    <message>
        <source>%1 is a PNG image that could not be read: %2</source>
        <translation>%1 是无法读取的 PNG 图像：%2</translation>
    </message>
    <message>
        <source>%1 is an SVG drawing that could not be read.</source>
        <translation>%1 是无法读取的 SVG 图形。</translation>
    </message>
    <message>
        <source>%1 is not a PNG or SVG image.</source>
        <translation>%1 不是 PNG 或 SVG 图像。</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>它是一个文件夹</translation>
    </message>
    <message>
        <source>%1 could not be read: %2 at character %3</source>
        <translation>无法读取 %1：第 %3 个字符处%2</translation>
    </message>
    <message>
        <source>%1 could not be read: it holds no settings</source>
        <translation>无法读取 %1：其中没有设置</translation>
    </message>
    <message>
        <source>“%1” is not text</source>
        <translation>“%1”不是文本</translation>
    </message>
    <message>
        <source>“%1” is not a list of lines</source>
        <translation>“%1”不是行列表</translation>
    </message>
    <message>
        <source>“logo” names no logo of this folder</source>
        <translation>“logo”指向的不是本文件夹中的标志</translation>
    </message>
    <message>
        <source>%1 could not be read: it is too large</source>
        <translation>无法读取 %1：文件过大</translation>
    </message>
    <message>
        <source>%1 is not a logo kept in %2</source>
        <translation>%1 不是保存在 %2 中的标志</translation>
    </message>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation>无法创建文件夹 %1。</translation>
    </message>
    <message>
        <source>The logo could not be copied to %1: %2</source>
        <translation>无法将标志复制到 %1：%2</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
</context>
<context>
    <name>CapacityCalculation</name>
    <message>
        <source>Capacity Calculation :</source>
        <translation>容量计算</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清空</translation>
    </message>
</context>
<context>
    <name>ComparePage</name>
    <message>
        <source>%1 kbps</source>
        <translation>%1 kbps</translation>
    </message>
    <message>
        <source>Plan and variants</source>
        <translation>方案与备选方案</translation>
    </message>
    <message>
        <source>Add Variant…</source>
        <translation>添加备选方案…</translation>
    </message>
    <message>
        <source>At a glance</source>
        <translation>概览</translation>
    </message>
    <message>
        <source>Recording bandwidth</source>
        <translation>录像带宽</translation>
    </message>
    <message>
        <source>Live-view bandwidth</source>
        <translation>预览带宽</translation>
    </message>
    <message>
        <source>Storage needed</source>
        <translation>所需存储</translation>
    </message>
    <message>
        <source>Disks</source>
        <translation>硬盘</translation>
    </message>
    <message>
        <source>Recorders</source>
        <translation>录像机</translation>
    </message>
    <message>
        <source>Network uplink</source>
        <translation>网络上行</translation>
    </message>
    <message>
        <source>Network link</source>
        <translation>网络链路</translation>
    </message>
    <message>
        <source>Switches</source>
        <translation>交换机</translation>
    </message>
    <message>
        <source>Total cost</source>
        <translation>总费用</translation>
    </message>
    <message>
        <source>plan: %1</source>
        <translation>方案：%1</translation>
    </message>
    <message>
        <source>as the plan</source>
        <translation>与方案相同</translation>
    </message>
    <message>
        <source>Add a variant: the plan with some changes, shown beside it</source>
        <translation>添加备选方案：在方案基础上做一些改动，并与方案并列显示</translation>
    </message>
    <message>
        <source>A plan has at most %1 variants.</source>
        <translation>一个方案最多有 %1 个备选方案。</translation>
    </message>
    <message>
        <source>What if? Add a variant (another encoding, fewer days kept, RAID 6, …) and see its figures beside the plan&apos;s. The plan itself stays as it is.</source>
        <translation>换一种做法会怎样？添加一个备选方案（换一种编码、缩短保存天数、改用 RAID 6…），即可与方案的数据并列对比。方案本身保持不变。</translation>
        <extra-kind>help</extra-kind>
    </message>
    <message>
        <source>%1 of %2 variants. Each figure shows the difference to the plan; the lowest of each row is marked.</source>
        <translation>已有 %1 个备选方案（最多 %2 个）。每个数值均显示与方案的差值；每行的最低值已标出。</translation>
        <extra-kind>help</extra-kind>
    </message>
    <message>
        <source>Plan</source>
        <translation>方案</translation>
    </message>
    <message>
        <source>%1: edit, rename, remove or make it the plan</source>
        <translation>%1：编辑、重命名、删除或设为方案</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>编辑…</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>重命名…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Make This the Plan</source>
        <translation>设为方案</translation>
    </message>
    <message>
        <source>as planned</source>
        <translation>按方案</translation>
    </message>
    <message>
        <source>Groups: %1</source>
        <translation>分组：%1</translation>
    </message>
    <message>
        <source>The lowest of the row</source>
        <translation>本行最低值</translation>
    </message>
    <message>
        <source>Disks and recorders are counted once the plan or the variant has a storage system (the Storage System tab, or a disk, RAID, bays or recorder change).</source>
        <translation>只有当方案或备选方案设置了存储系统（在“存储系统”页设置，或改动了硬盘、RAID、盘位或录像机）时，才会统计硬盘和录像机。</translation>
        <extra-kind>help</extra-kind>
    </message>
    <message>
        <source>Add Variant</source>
        <translation>添加备选方案</translation>
    </message>
    <message>
        <source>Edit Variant</source>
        <translation>编辑备选方案</translation>
    </message>
    <message>
        <source>Rename Variant</source>
        <translation>重命名备选方案</translation>
    </message>
    <message>
        <source>Remove Variant</source>
        <translation>删除备选方案</translation>
    </message>
    <message>
        <source>%1: some lines of the bill have no price and are left out of the total.</source>
        <translation>%1：物料清单中有些条目没有价格，未计入总计。</translation>
        <extra-kind>help</extra-kind>
    </message>
    <message>
        <source>Not workable</source>
        <translation>不可行</translation>
    </message>
    <message>
        <source>Not workable: %1</source>
        <translation>不可行：%1</translation>
    </message>
    <message>
        <source>“%1” is not workable: %2</source>
        <translation>“%1”不可行：%2</translation>
    </message>
    <message>
        <source>The plan would lose %1.</source>
        <translation>方案将失去 %1。</translation>
    </message>
    <message>
        <source>Make it the plan anyway?</source>
        <translation>仍要将其设为方案吗？</translation>
    </message>
</context>
<context>
    <name>DataCalculatorPage</name>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>TB</source>
        <translation>TB</translation>
    </message>
    <message>
        <source>CalTime</source>
        <translation>保存时长</translation>
    </message>
    <message>
        <source>CalDisk</source>
        <translation>硬盘容量</translation>
    </message>
    <message>
        <source>CalBandWith</source>
        <translation>带宽</translation>
    </message>
    <message>
        <source>set disk size : </source>
        <translation>硬盘容量： </translation>
    </message>
    <message>
        <source>record time :</source>
        <translation>每日录像时长：</translation>
    </message>
    <message>
        <source>h</source>
        <translation>小时</translation>
    </message>
    <message>
        <source>set save time:</source>
        <translation>保存时长：</translation>
    </message>
    <message>
        <source>DAY</source>
        <translation>天</translation>
    </message>
    <message>
        <source>WEEK</source>
        <translation>周</translation>
    </message>
    <message>
        <source>MONTH</source>
        <translation>个月</translation>
    </message>
    <message>
        <source>record time each day :</source>
        <translation>每日录像时长：</translation>
    </message>
    <message>
        <source>Storage System</source>
        <translation>存储系统</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>对比</translation>
    </message>
</context>
<context>
    <name>DataDisplayPage</name>
    <message>
        <source>Video can be saved:</source>
        <translation>可保存时长：</translation>
    </message>
    <message>
        <source>By Day</source>
        <translation>按天</translation>
    </message>
    <message>
        <source>Day(s)</source>
        <translation>天</translation>
    </message>
    <message>
        <source>By Week</source>
        <translation>按周</translation>
    </message>
    <message>
        <source>Week(s)</source>
        <translation>周</translation>
    </message>
    <message>
        <source>By Month</source>
        <translation>按月</translation>
    </message>
    <message>
        <source>Month(s)</source>
        <translation>个月</translation>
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
        <translation>清空</translation>
    </message>
    <message>
        <source>Clear all the channels?</source>
        <translation>确定清空列表中的所有设备？</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>导出报告</translation>
    </message>
    <message>
        <source>File (*.pdf )</source>
        <translation>PDF 文件 (*.pdf)</translation>
    </message>
    <message>
        <source>You didn&apos;t select any files.</source>
        <translation>未选择文件，报告未保存。</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>报告已保存。</translation>
    </message>
    <message>
        <source>Saving failed.</source>
        <translation>报告保存失败。</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 已存在。要替换它吗？</translation>
    </message>
    <message>
        <source>Writing the report…</source>
        <translation>正在生成报告…</translation>
    </message>
    <message>
        <source>Add Groups</source>
        <translation>添加通道组</translation>
    </message>
    <message>
        <source>The report was saved, but your company branding could not be read in full, so it lacks part of it.
%1</source>
        <translation>报告已保存，但无法完整读取贵公司的标识设置，因此报告缺少其中一部分。
%1</translation>
    </message>
</context>
<context>
    <name>DeviceEditor</name>
    <message>
        <source>DeviceEditor</source>
        <translation>设备编辑</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>添加设备</translation>
    </message>
    <message>
        <source>Channel Name :</source>
        <translation>通道名称：</translation>
    </message>
    <message>
        <source>Channel Counts :</source>
        <translation>通道数：</translation>
    </message>
    <message>
        <source>Device Type :</source>
        <translation>设备类型：</translation>
    </message>
    <message>
        <source>Encode Section :        </source>
        <translation>码率类型：        </translation>
    </message>
    <message>
        <source>Fixed Rate</source>
        <translation>定码率</translation>
    </message>
    <message>
        <source>VarRate</source>
        <translation>变码率</translation>
    </message>
    <message>
        <source>View/Recording</source>
        <translation>预览/录像</translation>
    </message>
    <message>
        <source>Live view &amp; Recording</source>
        <translation>预览和录像</translation>
    </message>
    <message>
        <source>Live view</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>录像</translation>
    </message>
    <message>
        <source>Encoding Type :</source>
        <translation>编码格式：</translation>
    </message>
    <message>
        <source>Device Resolution :</source>
        <translation>分辨率：</translation>
    </message>
    <message>
        <source>Frame Rate :     </source>
        <translation>帧率(fps)：     </translation>
    </message>
    <message>
        <source>Scene Complexity :</source>
        <translation>场景复杂度：</translation>
    </message>
    <message>
        <source>Notes: For some extremely complex scenarios with lots of details and movements, the bitrate is likely to be far higher than recommended value.</source>
        <translation>注：对于细节丰富、运动频繁的极复杂场景，实际码率可能远高于推荐值。</translation>
        <extra-kind>help</extra-kind>
    </message>
    <message>
        <source>Recommend Rate :</source>
        <translation>推荐码率：</translation>
    </message>
    <message>
        <source>kbps</source>
        <translation>kbps</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ 添加</translation>
    </message>
    <message>
        <source>PAL</source>
        <translation>PAL</translation>
    </message>
    <message>
        <source>NTSC</source>
        <translation>NTSC</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Low: scenarios with limited details, limited movement, e.g. stairway, warehouse, meeting room.</source>
        <translation>低：细节少、运动少的场景，如楼梯间、仓库、会议室。</translation>
        <extra-kind>help</extra-kind>
    </message>
    <message>
        <source>Medium: scenarios with medium details, medium movements, e.g. reception, schoolyard parking lot.</source>
        <translation>中：细节和运动适中的场景，如前台、校园停车场。</translation>
        <extra-kind>help</extra-kind>
    </message>
    <message>
        <source>High: scenarios with lots of details, lots of movements, or low light, e.g. station, intersection, square.</source>
        <translation>高：细节多、运动多或光线较暗的场景，如车站、路口、广场。</translation>
        <extra-kind>help</extra-kind>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>No usable bitrate tables were found, so no bitrate can be recommended. Enter it yourself.</source>
        <translation>未找到可用的码率表，无法推荐码率，请手动输入。</translation>
    </message>
    <message>
        <source>A bitrate table row was skipped: %1.</source>
        <translation>已跳过码率表中的一行：%1。</translation>
    </message>
    <message>
        <source>%1 bitrate table rows were skipped. The first: %2.</source>
        <translation>已跳过码率表中的 %1 行，第一行：%2。</translation>
    </message>
    <message>
        <source>Edit Device</source>
        <translation>编辑设备</translation>
    </message>
    <message>
        <source>✓ Update</source>
        <translation>✓ 更新</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Enter a name for the channel group.</source>
        <translation>请输入通道组名称。</translation>
    </message>
    <message>
        <source>Enter a channel count from %1 to %2.</source>
        <translation>请输入 %1 到 %2 之间的通道数。</translation>
    </message>
    <message>
        <source>Video standard</source>
        <translation>视频制式</translation>
    </message>
    <message>
        <source>A data file could not be read, so what it lists is missing: %1.</source>
        <translation>有一个数据文件无法读取，其中列出的内容缺失：%1。</translation>
    </message>
    <message>
        <source>%1 data files could not be read, so what they list is missing. The first: %2.</source>
        <translation>%1 个数据文件无法读取，其中列出的内容缺失。第一个：%2。</translation>
    </message>
</context>
<context>
    <name>DeviceInfoManager</name>
    <message>
        <source>IPC</source>
        <translation>IPC</translation>
    </message>
    <message>
        <source>DVR</source>
        <translation>DVR</translation>
    </message>
</context>
<context>
    <name>DeviceItemWidget</name>
    <message>
        <source>Counts :</source>
        <translation>通道数：</translation>
    </message>
    <message>
        <source>Bit Rate :</source>
        <translation>码率：</translation>
    </message>
    <message>
        <source>Resolution :</source>
        <translation>分辨率：</translation>
    </message>
    <message>
        <source>Encode Type:</source>
        <translation>编码格式：</translation>
    </message>
    <message>
        <source>Scence Name:</source>
        <translation>场景名称：</translation>
    </message>
</context>
<context>
    <name>DeviceListModel</name>
    <message>
        <source>%1 fps</source>
        <translation>%1 fps</translation>
    </message>
    <message numerus="yes">
        <source>%n channel(s)</source>
        <translation>
            <numerusform>%n 路通道</numerusform>
        </translation>
    </message>
    <message>
        <source>scene %1</source>
        <translation>场景 %1</translation>
    </message>
    <message>
        <source>%1 kbps</source>
        <translation>%1 kbps</translation>
    </message>
    <message>
        <source>group %1</source>
        <translation>分组 %1</translation>
    </message>
    <message>
        <source>recorder %1</source>
        <translation>录像机 %1</translation>
    </message>
</context>
<context>
    <name>DeviceListView</name>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Enter edits the selected card, Delete removes the selected cards, Ctrl+D duplicates them, Alt+Up and Alt+Down move them</source>
        <translation>Enter 编辑所选卡片，Delete 删除所选卡片，Ctrl+D 复制，Alt+Up 和 Alt+Down 移动</translation>
    </message>
</context>
<context>
    <name>FigureText</name>
    <message>
        <source>No RAID</source>
        <translation>无 RAID</translation>
    </message>
    <message>
        <source>100 Mbit/s</source>
        <translation>100 Mbit/s</translation>
    </message>
    <message>
        <source>1 Gbit/s</source>
        <translation>1 Gbit/s</translation>
    </message>
    <message>
        <source>10 Gbit/s</source>
        <translation>10 Gbit/s</translation>
    </message>
    <message>
        <source>more than 10 Gbit/s</source>
        <translation>超过 10 Gbit/s</translation>
    </message>
    <message>
        <source>%1 TB</source>
        <translation>%1 TB</translation>
    </message>
    <message>
        <source>%1 TiB</source>
        <translation>%1 TiB</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>%1 Mbps</source>
        <translation>%1 Mbps</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
</context>
<context>
    <name>NM_Velomar::DeviceItemWidget</name>
    <message>
        <source>Counts : %1</source>
        <translation>通道数：%1</translation>
    </message>
    <message>
        <source>Fixted Rate : %1 kbps</source>
        <translation>码率：%1 kbps</translation>
    </message>
    <message>
        <source>Frame Rate : %1</source>
        <translation>帧率：%1 fps</translation>
    </message>
    <message>
        <source>Resolution : %1</source>
        <translation>分辨率：%1</translation>
    </message>
    <message>
        <source>Encode Type : %1</source>
        <translation>编码格式：%1</translation>
    </message>
    <message>
        <source>Variable Rate : %1 kbps</source>
        <translation>变码率：%1 kbps</translation>
    </message>
    <message>
        <source>Scene Type : %1</source>
        <translation>场景类型：%1</translation>
    </message>
    <message>
        <source>recorder %1</source>
        <translation>录像机 %1</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Bitrate: %1 kbps (typed)</source>
        <translation>码率：%1 kbps（手动输入）</translation>
    </message>
    <message>
        <source>Variable Rate: %1 kbps (typed)</source>
        <translation>变码率：%1 kbps（手动输入）</translation>
    </message>
</context>
<context>
    <name>NM_Velomar::WarningDialog</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>PlanDocument</name>
    <message>
        <source>Add %1</source>
        <translation>添加 %1</translation>
    </message>
    <message>
        <source>Update %1</source>
        <translation>更新 %1</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>删除 %1</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n Groups</source>
        <translation>
            <numerusform>删除 %n 个通道组</numerusform>
        </translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清空</translation>
    </message>
    <message>
        <source>Duplicate %1</source>
        <translation>复制 %1</translation>
    </message>
    <message numerus="yes">
        <source>Duplicate %n Groups</source>
        <translation>
            <numerusform>复制 %n 个通道组</numerusform>
        </translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移动</translation>
    </message>
    <message>
        <source>Switch to PAL</source>
        <translation>切换到 PAL</translation>
    </message>
    <message>
        <source>Switch to NTSC</source>
        <translation>切换到 NTSC</translation>
    </message>
    <message>
        <source>Change Calculator</source>
        <translation>更改计算参数</translation>
    </message>
    <message>
        <source>Change Storage System</source>
        <translation>更改存储系统</translation>
    </message>
    <message>
        <source>Change Network</source>
        <translation>更改网络</translation>
    </message>
    <message>
        <source>Change Report Details</source>
        <translation>更改报告信息</translation>
    </message>
    <message>
        <source>Change Switches</source>
        <translation>更改交换机</translation>
    </message>
    <message>
        <source>Change Quote</source>
        <translation>更改报价</translation>
    </message>
    <message>
        <source>Make %1 the Plan</source>
        <translation>将 %1 设为方案</translation>
    </message>
</context>
<context>
    <name>PlanSession</name>
    <message>
        <source>Untitled</source>
        <translation>未命名</translation>
    </message>
</context>
<context>
    <name>PowerPage</name>
    <message>
        <source>PoE switches</source>
        <translation>PoE 交换机</translation>
    </message>
    <message>
        <source>Switch model:</source>
        <translation>交换机型号：</translation>
    </message>
    <message>
        <source>None: no switches are planned. Automatic: the catalogue model that needs the fewest switches.</source>
        <translation>无：不规划交换机。自动：选用所需交换机最少的目录型号。</translation>
        <extra-kind>help</extra-kind>
    </message>
    <message>
        <source>Budgets counted:</source>
        <translation>功率预算计算方式：</translation>
    </message>
    <message>
        <source>By PoE class</source>
        <translation>按 PoE 等级</translation>
    </message>
    <message>
        <source>By measured draw</source>
        <translation>按实测功耗</translation>
    </message>
    <message>
        <source>By PoE class: what each port reserves for its class. By measured draw: what the cameras were measured to draw, their class&apos;s reservation where not measured.</source>
        <translation>按 PoE 等级：按每个端口为其等级预留的功率计算。按实测功耗：按摄像机的实测功耗计算，未实测的按其等级的预留功率计算。</translation>
        <extra-kind>help</extra-kind>
    </message>
    <message>
        <source>Budget headroom:</source>
        <translation>功率预算余量：</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>The share of each PoE budget kept free.</source>
        <translation>每个 PoE 功率预算中保持空闲的比例。</translation>
        <extra-kind>help</extra-kind>
    </message>
    <message>
        <source>Choose a switch model, or Automatic, to place the IP cameras on PoE switches. Until then no switch is planned and every other figure stays as it is.</source>
        <translation>选择交换机型号或“自动”，即可将 IP 摄像机分配到 PoE 交换机上。在此之前不规划交换机，其他各项数据均保持不变。</translation>
    </message>
    <message>
        <source>PoE cameras</source>
        <translation>PoE 摄像机</translation>
    </message>
    <message>
        <source>The marked switches&apos; cameras send more than their uplink carries: use a faster uplink or fewer cameras a switch.</source>
        <translation>标出的交换机上，摄像机发送的流量超过了上行链路的承载能力：请使用更快的上行链路，或减少每台交换机连接的摄像机。</translation>
    </message>
    <message>
        <source>Switches</source>
        <translation>交换机</translation>
    </message>
    <message>
        <source>PoE power</source>
        <translation>PoE 供电</translation>
    </message>
    <message>
        <source>PoE ports and their cameras</source>
        <translation>PoE 端口及其摄像机</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自动</translation>
    </message>
    <message numerus="yes">
        <source>%n ports, %1 W, class %2 at most, %3 Gbit/s uplink</source>
        <translation>
            <numerusform>%n 个端口，%1 W，最高等级 %2，%3 Gbit/s 上行</numerusform>
        </translation>
    </message>
    <message>
        <source>Chosen automatically</source>
        <translation>自动选择</translation>
    </message>
    <message>
        <source>The model gives</source>
        <translation>型号规格</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>%1/%2</source>
        <translation>%1/%2</translation>
    </message>
    <message>
        <source>%1 of the %2 cameras that need a PoE port have one.</source>
        <translation>在需要 PoE 端口的 %2 台摄像机中，有 %1 台已分配到端口。</translation>
    </message>
    <message>
        <source>%1 W</source>
        <translation>%1 W</translation>
    </message>
</context>
<context>
    <name>PowerSection</name>
    <message>
        <source>Enter a measured draw from %1 to %2 W, or leave it empty.</source>
        <translation>请输入 %1 到 %2 W 之间的实测功耗，或留空。</translation>
    </message>
    <message>
        <source>not PoE</source>
        <translation>非 PoE</translation>
    </message>
    <message>
        <source>PoE class %1</source>
        <translation>PoE 等级 %1</translation>
    </message>
    <message>
        <source>%1 W measured</source>
        <translation>实测 %1 W</translation>
    </message>
    <message>
        <source>Power (PoE)</source>
        <translation>供电 (PoE)</translation>
    </message>
    <message>
        <source>PoE class:</source>
        <translation>PoE 等级：</translation>
    </message>
    <message>
        <source>What each camera&apos;s port reserves on its switch. By type: class 3 for IPC cameras, not PoE for DVR channels.</source>
        <translation>每台摄像机的端口在其交换机上预留的功率。按类型：IPC 摄像机为等级 3，DVR 通道不使用 PoE。</translation>
        <extra-kind>help</extra-kind>
    </message>
    <message>
        <source>Measured draw:</source>
        <translation>实测功耗：</translation>
    </message>
    <message>
        <source>Not measured</source>
        <translation>未实测</translation>
    </message>
    <message>
        <source>What one camera was measured to draw, %1 to %2 W; used when budgets are counted by measured draw.</source>
        <translation>单台摄像机的实测功耗，%1 到 %2 W；按实测功耗计算功率预算时使用。</translation>
        <extra-kind>help</extra-kind>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>Not PoE</source>
        <translation>非 PoE</translation>
    </message>
    <message>
        <source>Class %1</source>
        <translation>等级 %1</translation>
    </message>
    <message>
        <source>%1 (by type)</source>
        <translation>%1（按类型）</translation>
    </message>
    <message>
        <source>Class %1 (%2 W)</source>
        <translation>等级 %1（%2 W）</translation>
    </message>
    <message>
        <source>The cameras take no PoE port: powered otherwise.</source>
        <translation>这些摄像机不占用 PoE 端口：采用其他方式供电。</translation>
        <extra-kind>help</extra-kind>
    </message>
    <message>
        <source>Reserves %1 W at the port; the camera may draw up to %2 W.</source>
        <translation>在端口上预留 %1 W；摄像机的功耗最高可达 %2 W。</translation>
        <extra-kind>help</extra-kind>
    </message>
</context>
<context>
    <name>PriceListDialog</name>
    <message>
        <source>Recorder</source>
        <translation>录像机</translation>
    </message>
    <message>
        <source>Disk (TB)</source>
        <translation>硬盘 (TB)</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>交换机</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Price List</source>
        <translation>价格表</translation>
    </message>
    <message>
        <source>Your prices, kept for every plan. A plan takes them with “Use My Price List”; a disk is priced by its size in TB.</source>
        <translation>您的价格，适用于所有方案。方案通过“使用我的价格表”采用这些价格；硬盘按其容量（TB）定价。</translation>
        <extra-kind>help</extra-kind>
    </message>
    <message>
        <source>Item</source>
        <translation>类别</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>型号</translation>
    </message>
    <message>
        <source>Unit price</source>
        <translation>单价</translation>
    </message>
    <message>
        <source>Add Row</source>
        <translation>添加行</translation>
    </message>
    <message>
        <source>Remove Row</source>
        <translation>删除行</translation>
    </message>
    <message>
        <source>Import CSV…</source>
        <translation>导入 CSV…</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>导出 CSV…</translation>
    </message>
    <message>
        <source>Replaces the rows with a CSV file&apos;s (columns item, model, unit_price); Save keeps them.</source>
        <translation>用 CSV 文件中的行替换表中各行（列为 item、model、unit_price）；点击“保存”后生效。</translation>
        <extra-kind>help</extra-kind>
    </message>
    <message>
        <source>Writes the rows to a CSV file.</source>
        <translation>将各行写入 CSV 文件。</translation>
        <extra-kind>help</extra-kind>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Your price list could not be read; saving replaces it.
%1</source>
        <translation>无法读取您的价格表；保存将替换它。
%1</translation>
    </message>
    <message>
        <source>Row %1, unit price: %2.</source>
        <translation>第 %1 行，单价：%2。</translation>
    </message>
    <message>
        <source>Row %1: %2.</source>
        <translation>第 %1 行：%2。</translation>
    </message>
    <message>
        <source>Row %1: “%2” has a price in row %3 already.</source>
        <translation>第 %1 行：“%2”已在第 %3 行定价。</translation>
    </message>
    <message>
        <source>Import Price List</source>
        <translation>导入价格表</translation>
    </message>
    <message>
        <source>The price list was not imported; the table is as it was.
%1</source>
        <translation>价格表未导入；表格保持不变。
%1</translation>
    </message>
    <message numerus="yes">
        <source>%n price(s) imported from %1. Save keeps them.</source>
        <translation>
            <numerusform>已从 %1 导入 %n 个价格。点击“保存”后生效。</numerusform>
        </translation>
    </message>
    <message>
        <source>Export Price List</source>
        <translation>导出价格表</translation>
    </message>
    <message>
        <source>The price list was not exported.
%1</source>
        <translation>价格表未导出。
%1</translation>
    </message>
    <message>
        <source>Exported to %1.</source>
        <translation>已导出到 %1。</translation>
    </message>
    <message>
        <source>The price list was not saved.
%1</source>
        <translation>价格表未保存。
%1</translation>
    </message>
    <message>
        <source>Your prices</source>
        <translation>您的价格</translation>
    </message>
</context>
<context>
    <name>QuoteLineDialog</name>
    <message>
        <source>Add Quote Line</source>
        <translation>添加报价条目</translation>
    </message>
    <message>
        <source>Edit Quote Line</source>
        <translation>编辑报价条目</translation>
    </message>
    <message>
        <source>Licences, cabling, labour…</source>
        <translation>许可证、布线、人工…</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>说明：</translation>
    </message>
    <message>
        <source>per camera channel</source>
        <translation>按摄像机通道计</translation>
    </message>
    <message>
        <source>The quantity is multiplied by the plan&apos;s camera channels.</source>
        <translation>数量将乘以方案中的摄像机通道数。</translation>
        <extra-kind>help</extra-kind>
    </message>
    <message>
        <source>Quantity:</source>
        <translation>数量：</translation>
    </message>
    <message>
        <source>From the plan&apos;s prices</source>
        <translation>取自方案价格</translation>
    </message>
    <message>
        <source>The price of an item “other” of the same name, once the plan has one.</source>
        <translation>方案价格中有同名的“other”类项目时，使用其价格。</translation>
        <extra-kind>help</extra-kind>
    </message>
    <message>
        <source>Unit price:</source>
        <translation>单价：</translation>
    </message>
    <message>
        <source>Price:</source>
        <translation>价格：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Give the line a description.</source>
        <translation>请为该条目填写说明。</translation>
    </message>
    <message>
        <source>The description holds a control character.</source>
        <translation>说明中含有控制字符。</translation>
    </message>
    <message>
        <source>Quantity: %1.</source>
        <translation>数量：%1。</translation>
    </message>
    <message>
        <source>Unit price: %1.</source>
        <translation>单价：%1。</translation>
    </message>
</context>
<context>
    <name>QuotePage</name>
    <message>
        <source>Bill of materials</source>
        <translation>物料清单</translation>
    </message>
    <message>
        <source>Currency:</source>
        <translation>货币：</translation>
    </message>
    <message>
        <source>The quote&apos;s currency as an ISO code, such as EUR or USD; empty for the system&apos;s.</source>
        <translation>报价所用货币的 ISO 代码，例如 EUR 或 USD；留空则使用系统货币。</translation>
        <extra-kind>help</extra-kind>
    </message>
    <message>
        <source>Item</source>
        <translation>项目</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>价格</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>合计</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>Unit price</source>
        <translation>单价</translation>
    </message>
    <message>
        <source>Nothing to quote yet: set up the storage system or add lines of your own.</source>
        <translation>暂无可报价内容：请设置存储系统，或自行添加条目。</translation>
    </message>
    <message>
        <source>Add Line…</source>
        <translation>添加条目…</translation>
    </message>
    <message>
        <source>Edit Line…</source>
        <translation>编辑条目…</translation>
    </message>
    <message>
        <source>Remove Line</source>
        <translation>删除条目</translation>
    </message>
    <message>
        <source>Use My Price List</source>
        <translation>使用我的价格表</translation>
    </message>
    <message>
        <source>Brings your price list&apos;s prices into this plan; the plan keeps them.</source>
        <translation>将您价格表中的价格导入此方案，并保存在方案中。</translation>
        <extra-kind>help</extra-kind>
    </message>
    <message>
        <source>Price List…</source>
        <translation>价格表…</translation>
    </message>
    <message>
        <source>Your own prices, kept for every plan.</source>
        <translation>您自己的价格，适用于所有方案。</translation>
        <extra-kind>help</extra-kind>
    </message>
    <message>
        <source>Export BOM…</source>
        <translation>导出物料清单…</translation>
    </message>
    <message>
        <source>Writes the bill of materials as a CSV file.</source>
        <translation>将物料清单写入 CSV 文件。</translation>
        <extra-kind>help</extra-kind>
    </message>
    <message>
        <source>the system&apos;s currency</source>
        <translation>系统货币</translation>
    </message>
    <message>
        <source>Licences, cabling, labour or anything else the quote needs.</source>
        <translation>许可证、布线、人工或报价所需的其他任何项目。</translation>
        <extra-kind>help</extra-kind>
    </message>
    <message>
        <source>A quote holds at most %1 lines of your own.</source>
        <translation>报价中最多可自行添加 %1 个条目。</translation>
    </message>
    <message>
        <source>%1 per camera channel</source>
        <translation>每个摄像机通道 %1</translation>
    </message>
    <message>
        <source>Priced as an item “other” of the same name in the plan&apos;s prices.</source>
        <translation>按方案价格中同名的“other”类项目定价。</translation>
    </message>
    <message>
        <source>no price</source>
        <translation>无价格</translation>
    </message>
    <message>
        <source>Give the line its own price, or price an item “other” of this name in your price list and use it.</source>
        <translation>请为该条目单独定价，或在您的价格表中为同名的“other”类项目定价并使用该价格表。</translation>
    </message>
    <message>
        <source>Enter its price in your price list (Price List…), then Use My Price List.</source>
        <translation>请在您的价格表（价格表…）中填写其价格，然后点击“使用我的价格表”。</translation>
    </message>
    <message>
        <source>Total: %1 %2</source>
        <translation>合计：%1 %2</translation>
    </message>
    <message>
        <source>Quantities only</source>
        <translation>仅数量</translation>
    </message>
    <message>
        <source>No prices yet: “Use My Price List” brings your prices into the plan.</source>
        <translation>尚无价格：点击“使用我的价格表”可将您的价格导入方案。</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) without a price, not in the total</source>
        <translation>
            <numerusform>%n 个条目无价格，未计入合计</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1” is not a currency code; give its three letters, such as EUR or USD, or leave the field empty for the system&apos;s.</source>
        <translation>“%1”不是货币代码；请填写三个字母的代码，例如 EUR 或 USD，或留空以使用系统货币。</translation>
    </message>
    <message>
        <source>Change Currency</source>
        <translation>更改货币</translation>
    </message>
    <message>
        <source>Add Quote Line</source>
        <translation>添加报价条目</translation>
    </message>
    <message>
        <source>Edit Quote Line</source>
        <translation>编辑报价条目</translation>
    </message>
    <message>
        <source>Remove Quote Line</source>
        <translation>删除报价条目</translation>
    </message>
    <message>
        <source>Your price list could not be read; the plan&apos;s prices are as they were.</source>
        <translation>无法读取您的价格表；方案中的价格保持不变。</translation>
    </message>
    <message>
        <source>Your price list is empty.</source>
        <translation>您的价格表为空。</translation>
    </message>
    <message>
        <source>Enter your prices with “Price List…”; they are kept in %1.</source>
        <translation>请通过“价格表…”填写价格；价格保存在 %1 中。</translation>
    </message>
    <message>
        <source>The plan has your prices already.</source>
        <translation>方案中已是您的价格。</translation>
    </message>
    <message>
        <source>Update Prices</source>
        <translation>更新价格</translation>
    </message>
    <message>
        <source>Your price list was saved. “Use My Price List” brings it into this plan.</source>
        <translation>您的价格表已保存。点击“使用我的价格表”可将其导入此方案。</translation>
    </message>
    <message>
        <source>%1 - bill of materials</source>
        <translation>%1 - 物料清单</translation>
    </message>
    <message>
        <source>Export Bill of Materials</source>
        <translation>导出物料清单</translation>
    </message>
    <message>
        <source>The bill of materials was not exported.</source>
        <translation>物料清单未导出。</translation>
    </message>
    <message>
        <source>Exported to %1.</source>
        <translation>已导出到 %1。</translation>
    </message>
</context>
<context>
    <name>QuoteText</name>
    <message>
        <source>a number is needed, such as 180 or 49.90</source>
        <translation>需要填写数字，例如 180 或 49.90</translation>
    </message>
    <message>
        <source>“%1” is negative; give a number from 0</source>
        <translation>“%1”为负数；请填写不小于 0 的数</translation>
    </message>
    <message>
        <source>“%1” is not a number; give a number such as 180 or 49.90</source>
        <translation>“%1”不是数字；请填写数字，例如 180 或 49.90</translation>
    </message>
    <message>
        <source>“%1” has more than two decimals</source>
        <translation>“%1”的小数超过两位</translation>
    </message>
    <message>
        <source>“%1” is more than %2</source>
        <translation>“%1”大于 %2</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV 文件 (*.csv);;所有文件 (*)</translation>
    </message>
    <message>
        <source>“%1” already exists. Replace it?</source>
        <translation>“%1”已存在。要替换它吗？</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>替换</translation>
    </message>
</context>
<context>
    <name>RecorderListModel</name>
    <message>
        <source>Recorder %1</source>
        <translation>录像机 %1</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Incoming</source>
        <translation>接入</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>存储</translation>
    </message>
    <message>
        <source>Groups: %1</source>
        <translation>分组：%1</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>%1, no limit</source>
        <translation>%1，无上限</translation>
    </message>
    <message>
        <source>%1/%2 Mbps</source>
        <translation>%1/%2 Mbps</translation>
    </message>
    <message>
        <source>%1/%2 TB</source>
        <translation>%1/%2 TB</translation>
    </message>
    <message>
        <source>%1 %2 (%3)</source>
        <translation>%1 %2（%3）</translation>
    </message>
</context>
<context>
    <name>RecorderRowDelegate</name>
    <message>
        <source>Recorder %1</source>
        <translation>录像机 %1</translation>
    </message>
    <message>
        <source>Disks: %1</source>
        <translation>硬盘：%1</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Incoming</source>
        <translation>接入</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>存储</translation>
    </message>
    <message>
        <source>Groups: %1</source>
        <translation>分组：%1</translation>
    </message>
</context>
<context>
    <name>RecordingSection</name>
    <message>
        <source>recorder %1</source>
        <translation>录像机 %1</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>录像</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>录像方式：</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>连续录像</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>事件录像</translation>
    </message>
    <message>
        <source>Event share:</source>
        <translation>事件占比：</translation>
    </message>
    <message>
        <source>The share of the day an event recording actually records.</source>
        <translation>事件录像在一天中实际录像的时间比例。</translation>
        <extra-kind>help</extra-kind>
    </message>
    <message>
        <source>Hours per day:</source>
        <translation>每天录像小时数：</translation>
    </message>
    <message>
        <source>Follow calculator</source>
        <translation>跟随计算器</translation>
    </message>
    <message>
        <source>Retention (days):</source>
        <translation>保存天数：</translation>
    </message>
    <message>
        <source>Sub-stream for live view:</source>
        <translation>预览子码流：</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>kbps</source>
        <translation>kbps</translation>
    </message>
    <message>
        <source>Recorder:</source>
        <translation>录像机：</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Pin the group to a recorder by its number on the Storage System tab; Automatic places it.</source>
        <translation>按“存储系统”页上的编号将该分组固定到一台录像机；“自动”则由程序分配。</translation>
        <extra-kind>help</extra-kind>
    </message>
</context>
<context>
    <name>RecordingText</name>
    <message>
        <source>Event %1 %</source>
        <translation>事件录像 %1 %</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>连续录像</translation>
    </message>
    <message>
        <source>%1 h/day</source>
        <translation>每天 %1 小时</translation>
    </message>
    <message>
        <source>%1 day</source>
        <translation>保存 %1 天</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>保存 %1 天</translation>
    </message>
    <message>
        <source>sub-stream %1 kbps</source>
        <translation>子码流 %1 kbps</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>第 %1 页，共 %2 页</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 以及另外 %2 个</translation>
    </message>
    <message>
        <source>Velomar report</source>
        <translation>Velomar 报告</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>现场</translation>
    </message>
    <message>
        <source>Prepared by</source>
        <translation>编制人</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Prepared with</source>
        <translation>编制工具</translation>
    </message>
    <message>
        <source>Video surveillance plan: recording time, storage and bandwidth</source>
        <translation>视频监控方案：录像时间、存储与带宽</translation>
    </message>
    <message>
        <source>Recommended from the shipped bitrate tables for low scene complexity: %1.</source>
        <translation>按低场景复杂度取自随附码率表的推荐值：%1。</translation>
    </message>
    <message>
        <source>Recommended from the shipped bitrate tables for medium scene complexity: %1.</source>
        <translation>按中等场景复杂度取自随附码率表的推荐值：%1。</translation>
    </message>
    <message>
        <source>Recommended from the shipped bitrate tables for high scene complexity: %1.</source>
        <translation>按高场景复杂度取自随附码率表的推荐值：%1。</translation>
    </message>
    <message>
        <source>Recommended from the shipped scene list for the scene chosen: %1.</source>
        <translation>按所选场景取自随附场景列表的推荐值：%1。</translation>
    </message>
    <message>
        <source>Typed in by hand: %1.</source>
        <translation>手动输入：%1。</translation>
    </message>
    <message>
        <source>Bitrates</source>
        <translation>码率</translation>
    </message>
    <message>
        <source>The bitrate per channel of each group, as the Devices table shows it.</source>
        <translation>各组每通道的码率，即“设备”表中的数值。</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>存储</translation>
    </message>
    <message>
        <source>A channel writes its bitrate for every hour it records. One kbps recorded for one hour takes 3600 / 8,000,000 GB, divided by 0.997 for the recording&apos;s container and multiplied by 1.024 for the disk&apos;s blocks: about %1 GB. A group needs channels × bitrate (kbps) × hours × %1 GB.</source>
        <translation>通道在录像的每个小时内按其码率写入数据。以 1 kbps 录像 1 小时占用 3600 / 8,000,000 GB，再除以 0.997（录像封装开销）并乘以 1.024（磁盘块）：约 %1 GB。一个组需要 通道数 × 码率 (kbps) × 小时数 × %1 GB。</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>A TB is 1000 GB. A week is 7 days and a month 30 days. The bandwidth counts 1024 kbps to the Mbps and 1024 Mbps to the Gbps.</source>
        <translation>1 TB 按 1000 GB 计。一周按 7 天、一个月按 30 天计。带宽按 1024 kbps 为 1 Mbps、1024 Mbps 为 1 Gbps 计。</translation>
    </message>
    <message>
        <source>Hours per day</source>
        <translation>每天小时数</translation>
    </message>
    <message>
        <source>“%1” assumes %2 h of recording a day. “%3” assumes %4 h a day, for %5.</source>
        <translation>“%1”按每天录像 %2 小时计算。“%3”按每天 %4 小时、共 %5 计算。</translation>
    </message>
    <message>
        <source>Groups counted</source>
        <translation>计入的组</translation>
    </message>
    <message>
        <source>Recording time and disk space count the groups that record (recording, or recording and live view); the bandwidth counts the groups that are watched live (live view, or recording and live view).</source>
        <translation>录像时间和磁盘空间只计入录像的组（录像，或预览和录像）；带宽只计入实时预览的组（预览，或预览和录像）。</translation>
    </message>
    <message>
        <source>on events, %1 % of the time</source>
        <translation>按事件录像，占 %1 % 的时间</translation>
    </message>
    <message>
        <source>%1 h a day</source>
        <translation>每天 %1 小时</translation>
    </message>
    <message>
        <source>kept %1 days</source>
        <translation>保存 %1 天</translation>
    </message>
    <message>
        <source>live view on a %1 kbps sub-stream</source>
        <translation>预览使用 %1 kbps 子码流</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1：%2。</translation>
    </message>
    <message>
        <source>%1 more groups have settings of their own.</source>
        <translation>另有 %1 个组有自己的设置。</translation>
    </message>
    <message>
        <source>Recording per group</source>
        <translation>各组录像设置</translation>
    </message>
    <message>
        <source>Groups not listed record continuously, for the hours and the archive period above.</source>
        <translation>未列出的组按上述小时数和存档周期连续录像。</translation>
    </message>
    <message>
        <source>Assumptions</source>
        <translation>计算假设</translation>
    </message>
    <message>
        <source>Other groups (%1)</source>
        <translation>其他组 (%1)</translation>
    </message>
    <message>
        <source>Share of the recording bandwidth</source>
        <translation>各组占录像带宽的比例</translation>
    </message>
    <message>
        <source>No group records.</source>
        <translation>没有录像的组。</translation>
    </message>
    <message>
        <source>Share of the storage</source>
        <translation>各组占存储空间的比例</translation>
    </message>
    <message>
        <source>Nothing is kept with these settings.</source>
        <translation>按这些设置不保存任何录像。</translation>
    </message>
    <message>
        <source>Shares by group</source>
        <translation>各组占比</translation>
    </message>
    <message>
        <source>Custom recorders: %1 disk bays and %2 Mbps of incoming bandwidth each, as typed, and no channel limit.</source>
        <translation>自定义录像机：每台 %1 个盘位、%2 Mbps 接入带宽（按输入值），无通道数上限。</translation>
    </message>
    <message>
        <source>The recorder model %1 is not in the equipment catalogue.</source>
        <translation>设备目录中没有录像机型号 %1。</translation>
    </message>
    <message>
        <source>The recorder model %1 of the equipment catalogue: %2 channels, %3 Mbps of incoming bandwidth, %4 disk bays, disks of up to %5 TB.</source>
        <translation>设备目录中的录像机型号 %1：%2 路通道，%3 Mbps 接入带宽，%4 个盘位，单盘最大 %5 TB。</translation>
    </message>
    <message>
        <source>The recorder model is chosen automatically: of the catalogue models that offer the RAID level and take the disk, the one that needs the fewest recorders, and of those the one with the fewest channels.</source>
        <translation>录像机型号自动选择：在支持该 RAID 级别并可安装该硬盘的目录型号中，选所需录像机台数最少的一款；台数相同时选通道数最少的。</translation>
    </message>
    <message>
        <source>Chosen: %1, with %2 channels, %3 Mbps of incoming bandwidth, %4 disk bays, disks of up to %5 TB.</source>
        <translation>已选：%1，%2 路通道，%3 Mbps 接入带宽，%4 个盘位，单盘最大 %5 TB。</translation>
    </message>
    <message>
        <source>%1 % of each recorder&apos;s incoming bandwidth is kept free: %2 Mbps of %3 Mbps are used.</source>
        <translation>每台录像机预留 %1 % 的接入带宽：使用 %3 Mbps 中的 %2 Mbps。</translation>
    </message>
    <message>
        <source>No share of the incoming bandwidth is kept in reserve.</source>
        <translation>不预留接入带宽。</translation>
    </message>
    <message>
        <source>The recording groups are placed on recorders of one model (live view only is not placed): every channel on one recorder, none beyond its channels, its incoming bandwidth less the reserve or its usable storage, on as few recorders as these limits allow. A group is split, by whole channels, only where keeping it whole would need another recorder. A group pinned to a recorder stays on it, even beyond a limit; the Recorders table names the problem.</source>
        <translation>录像分组被分配到同一型号的录像机上（仅预览的分组不分配）：每个通道只在一台录像机上，任何录像机都不超过其通道数、扣除预留后的接入带宽或可用存储，并在这些限制下使用尽可能少的录像机。只有在保持分组完整会多需一台录像机时，才按整路通道拆分该分组。固定到某台录像机的分组不会被移走，即使超出限制；“录像机”表会注明问题。</translation>
    </message>
    <message>
        <source>Recorders</source>
        <translation>录像机</translation>
    </message>
    <message>
        <source>The switch model %1 is not in the equipment catalogue.</source>
        <translation>设备目录中没有交换机型号 %1。</translation>
    </message>
    <message>
        <source>Switches of the model %1 of the equipment catalogue: %2 PoE ports, a PoE budget of %3 W, ports of up to PoE class %4 and a %5 Gbit/s uplink.</source>
        <translation>交换机采用设备目录中的型号 %1：%2 个 PoE 端口，PoE 功率预算 %3 W，端口最高支持 PoE 等级 %4，上行链路 %5 Gbit/s。</translation>
    </message>
    <message>
        <source>The switch model is chosen automatically: of the catalogue models, the one that leaves the fewest cameras without a port, then the one that needs the fewest switches, then the one with the fewest ports.</source>
        <translation>交换机型号自动选择：在目录型号中，先选无端口摄像机最少的一款，其次选所需交换机最少的，最后选端口数最少的。</translation>
    </message>
    <message>
        <source>Chosen: %1, with %2 PoE ports, a PoE budget of %3 W, ports of up to PoE class %4 and a %5 Gbit/s uplink.</source>
        <translation>已选：%1，%2 个 PoE 端口，PoE 功率预算 %3 W，端口最高支持 PoE 等级 %4，上行链路 %5 Gbit/s。</translation>
    </message>
    <message>
        <source>class %1: %2 W</source>
        <translation>等级 %1：%2 W</translation>
    </message>
    <message>
        <source>A port reserves what the camera&apos;s PoE class asks of it under IEEE 802.3af/at/bt: %1.</source>
        <translation>端口按 IEEE 802.3af/at/bt 为摄像机的 PoE 等级预留相应功率：%1。</translation>
    </message>
    <message>
        <source>An IP camera group without a class of its own is class %1; DVR channels take no PoE port.</source>
        <translation>未单独设置等级的 IP 摄像机分组按等级 %1 计；DVR 通道不占用 PoE 端口。</translation>
    </message>
    <message>
        <source>The PoE budgets are counted by measured draw: each camera takes what it was measured to draw, and a camera without a measured draw is counted at its class&apos;s reservation.</source>
        <translation>PoE 功率预算按实测功耗计算：每台摄像机按其实测功耗计，没有实测功耗的摄像机按其等级的预留功率计。</translation>
    </message>
    <message>
        <source>The PoE budgets are counted by class reservation: each camera takes its class&apos;s reservation, whatever it draws.</source>
        <translation>PoE 功率预算按等级预留计算：无论实际功耗多少，每台摄像机均按其等级的预留功率计。</translation>
    </message>
    <message>
        <source>%1 % of each PoE budget is kept free as headroom; the “%2” table gives each budget after it.</source>
        <translation>每个 PoE 功率预算保留 %1 % 作为余量；“%2”表列出扣除余量后的各功率预算。</translation>
    </message>
    <message>
        <source>No share of the PoE budgets is kept free.</source>
        <translation>PoE 功率预算不保留余量。</translation>
    </message>
    <message>
        <source>Recorders with PoE ports of their own power the cameras they record first, by whole cameras, within their ports and their budget less the headroom, and up to class %1; the other cameras go on switches.</source>
        <translation>自带 PoE 端口的录像机优先为其录像的摄像机供电，按整台摄像机计，不超过其端口数和扣除余量后的功率预算，最高至等级 %1；其余摄像机接入交换机。</translation>
    </message>
    <message>
        <source>The cameras of a group stay on one switch where one switch takes them all; otherwise they fill the room left, then new switches.</source>
        <translation>一台交换机能容纳某分组的全部摄像机时，该分组的摄像机都接在同一台交换机上；否则先占用剩余的端口和功率，再使用新的交换机。</translation>
    </message>
    <message>
        <source>A switch&apos;s uplink carries the main streams of its cameras (kbps / 1024 to the Mbps), against an uplink of 1000 Mbps to the Gbit/s; a switch whose traffic exceeds its uplink is marked.</source>
        <translation>交换机的上行链路承载其摄像机的主码流（按 1024 kbps 为 1 Mbps 计），上行链路容量按 1000 Mbps 为 1 Gbit/s 计；流量超过上行链路的交换机会被标出。</translation>
    </message>
    <message>
        <source>Network and power</source>
        <translation>网络与供电</translation>
    </message>
    <message>
        <source>The unit prices are those the plan was quoted with and keeps, in %1, so the plan gives the same quote wherever it is opened.</source>
        <translation>单价为方案报价时采用并保存在方案中的价格，以 %1 计，因此无论在何处打开，方案都给出相同的报价。</translation>
    </message>
    <message>
        <source>Recorders are counted by model, and disks as every bay of every recorder filled: the data disks and the hot spares on lines of their own, by size.</source>
        <translation>录像机按型号计数；硬盘按每台录像机的所有盘位均装满计数：数据盘和热备盘按容量分别单独列出。</translation>
    </message>
    <message>
        <source>Switches are counted as the “%1” table places them.</source>
        <translation>交换机按“%1”表中的分配计数。</translation>
    </message>
    <message>
        <source>A line per channel is multiplied by the plan&apos;s camera channels, whatever they are used for.</source>
        <translation>按通道计的条目乘以方案中的摄像机通道数，无论这些通道用途如何。</translation>
    </message>
    <message>
        <source>A line&apos;s total is its quantity times its unit price; the grand total adds up the lines with a price.</source>
        <translation>条目的合计为数量乘以单价；总计为所有有价格条目的合计之和。</translation>
    </message>
    <message>
        <source>No price is set, so the bill shows quantities only.</source>
        <translation>未设置价格，因此清单仅显示数量。</translation>
    </message>
    <message>
        <source>Lines without a price (%1) are left out of the total.</source>
        <translation>无价格的条目（%1）未计入总计。</translation>
    </message>
    <message>
        <source>Bill of materials</source>
        <translation>物料清单</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Recording bandwidth (kbps)</source>
        <translation>录像带宽 (kbps)</translation>
    </message>
    <message>
        <source>Live-view bandwidth (kbps)</source>
        <translation>预览带宽 (kbps)</translation>
    </message>
    <message>
        <source>Storage needed (TB)</source>
        <translation>所需存储 (TB)</translation>
    </message>
    <message>
        <source>Disks</source>
        <translation>硬盘</translation>
    </message>
    <message>
        <source>Network uplink (Mbps)</source>
        <translation>网络上行 (Mbps)</translation>
    </message>
    <message>
        <source>Switches</source>
        <translation>交换机</translation>
    </message>
    <message>
        <source>Total cost</source>
        <translation>总费用</translation>
    </message>
    <message>
        <source>Total cost (%1)</source>
        <translation>总费用 (%1)</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>方案</translation>
    </message>
    <message>
        <source>encoding %1</source>
        <translation>编码 %1</translation>
    </message>
    <message>
        <source>resolution %1</source>
        <translation>分辨率 %1</translation>
    </message>
    <message>
        <source>%1 fps</source>
        <translation>%1 fps</translation>
    </message>
    <message>
        <source>low scene complexity</source>
        <translation>低场景复杂度</translation>
    </message>
    <message>
        <source>high scene complexity</source>
        <translation>高场景复杂度</translation>
    </message>
    <message>
        <source>medium scene complexity</source>
        <translation>中等场景复杂度</translation>
    </message>
    <message>
        <source>recording on events</source>
        <translation>事件录像</translation>
    </message>
    <message>
        <source>recording continuously</source>
        <translation>连续录像</translation>
    </message>
    <message>
        <source>events %1 % of the time</source>
        <translation>事件占 %1 % 的时间</translation>
    </message>
    <message>
        <source>retention 1 day</source>
        <translation>保存 1 天</translation>
    </message>
    <message>
        <source>retention %1 days</source>
        <translation>保存 %1 天</translation>
    </message>
    <message>
        <source>sub-stream %1 kbps</source>
        <translation>子码流 %1 kbps</translation>
    </message>
    <message>
        <source>%1 TB disks</source>
        <translation>%1 TB 硬盘</translation>
    </message>
    <message>
        <source>no RAID</source>
        <translation>无 RAID</translation>
    </message>
    <message>
        <source>RAID %1</source>
        <translation>RAID %1</translation>
    </message>
    <message>
        <source>hot spares %1</source>
        <translation>热备盘 %1</translation>
    </message>
    <message>
        <source>1 disk bay</source>
        <translation>1 个盘位</translation>
    </message>
    <message>
        <source>%1 disk bays</source>
        <translation>%1 个盘位</translation>
    </message>
    <message>
        <source>recorder chosen automatically</source>
        <translation>自动选择录像机</translation>
    </message>
    <message>
        <source>custom recorder</source>
        <translation>自定义录像机</translation>
    </message>
    <message>
        <source>recorder %1</source>
        <translation>录像机 %1</translation>
    </message>
    <message>
        <source>1 live-view client</source>
        <translation>1 个预览客户端</translation>
    </message>
    <message>
        <source>%1 live-view clients</source>
        <translation>%1 个预览客户端</translation>
    </message>
    <message>
        <source>network headroom %1 %</source>
        <translation>网络余量 %1 %</translation>
    </message>
    <message>
        <source>group %1</source>
        <translation>分组 %1</translation>
    </message>
    <message>
        <source>groups %1</source>
        <translation>分组 %1</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>指标</translation>
    </message>
    <message>
        <source>Under each variant&apos;s figure: its difference to the plan, and that in percent of the plan&apos;s. The lowest figure of each row is in bold on a green ground.</source>
        <translation>每个备选方案的数值下方：与方案的差值，以及该差值占方案数值的百分比。每行最低的数值以绿色底色加粗显示。</translation>
    </message>
    <message>
        <source>*: some lines of the bill have no price and are left out of the total.</source>
        <translation>*：物料清单中有些条目没有价格，未计入总计。</translation>
    </message>
    <message>
        <source>Problem: %1</source>
        <translation>问题：%1</translation>
    </message>
    <message>
        <source>Alternatives</source>
        <translation>备选方案</translation>
    </message>
    <message>
        <source>The plan and its variants</source>
        <translation>方案及其备选方案</translation>
    </message>
    <message>
        <source>Installer</source>
        <translation>安装商</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>联系方式</translation>
    </message>
    <message>
        <source>Network link</source>
        <translation>网络链路</translation>
    </message>
    <message>
        <source>not workable</source>
        <translation>不可行</translation>
    </message>
    <message>
        <source>Not workable: its figures are not an offer.</source>
        <translation>不可行：其数值不能作为报价。</translation>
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
        <translation>设备</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>设备名称</translation>
    </message>
    <message>
        <source>Device Quantity</source>
        <translation>通道数</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <source>Frame Rate(fps)</source>
        <translation>帧率(fps)</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>编码格式</translation>
    </message>
    <message>
        <source>Recommended Bitrate(kbps)</source>
        <translation>单通道码率(kbps)</translation>
    </message>
    <message>
        <source>Space Given</source>
        <translation>按硬盘容量计算保存时长</translation>
    </message>
    <message>
        <source>Disk Space</source>
        <translation>硬盘容量</translation>
    </message>
    <message>
        <source>Recording Time/day</source>
        <translation>每日录像时长</translation>
    </message>
    <message>
        <source>Recording Time By Day</source>
        <translation>保存时长(天)</translation>
    </message>
    <message>
        <source>Recording Time By Week</source>
        <translation>保存时长(周)</translation>
    </message>
    <message>
        <source>Recording Time By Month</source>
        <translation>保存时长(月)</translation>
    </message>
    <message>
        <source>h</source>
        <translation>小时</translation>
    </message>
    <message>
        <source>Time Given</source>
        <translation>按保存时长计算所需硬盘容量</translation>
    </message>
    <message>
        <source>Recording Time</source>
        <translation>保存时长</translation>
    </message>
    <message>
        <source>Required Disk Space</source>
        <translation>所需硬盘容量</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>带宽</translation>
    </message>
    <message>
        <source>Total device number</source>
        <translation>通道总数</translation>
    </message>
    <message>
        <source>Total Band Width</source>
        <translation>总带宽</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>录像</translation>
    </message>
    <message>
        <source>Recording Mode</source>
        <translation>录像方式</translation>
    </message>
    <message>
        <source>Hours per Day</source>
        <translation>每天录像时长</translation>
    </message>
    <message>
        <source>Retention</source>
        <translation>保存时长</translation>
    </message>
    <message>
        <source>Sub-stream (kbps)</source>
        <translation>子码流 (kbps)</translation>
    </message>
    <message>
        <source>Storage per Day (GB)</source>
        <translation>每天存储量 (GB)</translation>
    </message>
    <message>
        <source>Required Storage (GB)</source>
        <translation>所需存储 (GB)</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>合计</translation>
    </message>
    <message>
        <source>Disk Bays</source>
        <translation>盘位数</translation>
    </message>
    <message>
        <source>RAID</source>
        <translation>RAID</translation>
    </message>
    <message>
        <source>Hot Spares</source>
        <translation>热备盘</translation>
    </message>
    <message>
        <source>Storage System</source>
        <translation>存储系统</translation>
    </message>
    <message>
        <source>Data Disks per Recorder</source>
        <translation>每台数据盘</translation>
    </message>
    <message>
        <source>Recorders</source>
        <comment>storage tables</comment>
        <translation>录像机数量</translation>
    </message>
    <message>
        <source>Disks</source>
        <comment>storage tables</comment>
        <translation>硬盘数量</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>问题</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>网络</translation>
    </message>
    <message>
        <source>Live-view Clients</source>
        <translation>预览客户端</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>链路</translation>
    </message>
    <message>
        <source>Recorder Model</source>
        <translation>录像机型号</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>%1 (automatic)</source>
        <translation>%1（自动）</translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation>录像机</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>型号</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Incoming (Mbps)</source>
        <translation>接入带宽 (Mbps)</translation>
    </message>
    <message>
        <source>Storage (TB)</source>
        <translation>存储 (TB)</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>分组</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>问题</translation>
    </message>
    <message>
        <source>%1: %2 ch</source>
        <translation>%1：%2 路</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>PoE Ports</source>
        <translation>PoE 端口</translation>
    </message>
    <message>
        <source>Switch Model</source>
        <translation>交换机型号</translation>
    </message>
    <message>
        <source>PoE Budget</source>
        <translation>PoE 功率预算</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>摄像机</translation>
    </message>
    <message>
        <source>PoE Total (W)</source>
        <translation>PoE 合计 (W)</translation>
    </message>
    <message>
        <source>By measured draw</source>
        <translation>按实测功耗</translation>
    </message>
    <message>
        <source>By PoE class reservation</source>
        <translation>按 PoE 等级预留</translation>
    </message>
    <message>
        <source>Cameras without a Port</source>
        <translation>无端口的摄像机</translation>
    </message>
    <message>
        <source>Network and Power</source>
        <translation>网络与供电</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>交换机</translation>
    </message>
    <message>
        <source>Ports Used</source>
        <translation>已用端口</translation>
    </message>
    <message>
        <source>PoE (W)</source>
        <translation>PoE (W)</translation>
    </message>
    <message>
        <source>Uplink (Mbps)</source>
        <translation>上行带宽 (Mbps)</translation>
    </message>
    <message>
        <source>Groups: Cameras</source>
        <translation>分组：摄像机数</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Recorder %1</source>
        <translation>录像机 %1</translation>
    </message>
    <message>
        <source>Uplink exceeded</source>
        <translation>超出上行带宽</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>项目</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>Unit Price (%1)</source>
        <translation>单价 (%1)</translation>
    </message>
    <message>
        <source>Total (%1)</source>
        <translation>合计 (%1)</translation>
    </message>
    <message>
        <source>Bill of Materials</source>
        <translation>物料清单</translation>
    </message>
    <message>
        <source>Prices are not set: the bill shows quantities only.</source>
        <translation>未设置价格：清单仅显示数量。</translation>
        <extra-kind>help</extra-kind>
    </message>
    <message>
        <source>Grand Total (%1)</source>
        <translation>总计 (%1)</translation>
    </message>
    <message>
        <source>Lines without a price: %1 of %2; the total leaves them out.</source>
        <translation>无价格的条目：%2 项中有 %1 项；总计不含这些条目。</translation>
        <extra-kind>help</extra-kind>
    </message>
    <message>
        <source>Disk Size (TB)</source>
        <translation>单盘容量 (TB)</translation>
    </message>
    <message>
        <source>Recorder Bandwidth (Mbps)</source>
        <translation>录像机接入带宽 (Mbps)</translation>
    </message>
    <message>
        <source>Reserve (%)</source>
        <translation>预留 (%)</translation>
    </message>
    <message>
        <source>Usable per Recorder (TB / TiB)</source>
        <translation>每台可用容量 (TB / TiB)</translation>
    </message>
    <message>
        <source>Required Capacity (TB)</source>
        <translation>所需容量 (TB)</translation>
    </message>
    <message>
        <source>Headroom (%)</source>
        <translation>余量 (%)</translation>
    </message>
    <message>
        <source>Utilisation (%)</source>
        <translation>利用率 (%)</translation>
    </message>
    <message>
        <source> GB</source>
        <translation> GB</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source> TB</source>
        <translation> TB</translation>
    </message>
    <message>
        <source>TB</source>
        <translation>TB</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n 天</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n week(s)</source>
        <translation>
            <numerusform>%n 周</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n 个月</numerusform>
        </translation>
    </message>
    <message>
        <source>less than a week</source>
        <translation>不足一周</translation>
    </message>
    <message>
        <source>less than a month</source>
        <translation>不足一个月</translation>
    </message>
    <message>
        <source>All changes apply.</source>
        <translation>所有更改均适用。</translation>
    </message>
    <message>
        <source>Recorders</source>
        <comment>recorder table caption</comment>
        <translation>录像机</translation>
    </message>
</context>
<context>
    <name>ReportCommand</name>
    <message>
        <source>Usage: %1 --export-report PLAN OUT.pdf</source>
        <translation>用法：%1 --export-report 方案文件 输出文件.pdf</translation>
    </message>
    <message>
        <source>%1: the plan has no channel groups, so there is nothing to report</source>
        <translation>%1：方案中没有通道组，没有可报告的内容</translation>
    </message>
    <message>
        <source>could not write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>no bitrate tables in %1: the data files belong beside the program</source>
        <translation>%1 中没有码率表：数据文件应放在程序旁边</translation>
    </message>
    <message>
        <source>the company branding is not complete in this report: %1</source>
        <translation>此报告中的公司标识不完整：%1</translation>
    </message>
</context>
<context>
    <name>ReportDetailsDialog</name>
    <message>
        <source>Report details</source>
        <translation>报告信息</translation>
    </message>
    <message>
        <source>Shown on the report&apos;s first page; the project&apos;s name also heads every page. Empty fields are left out.</source>
        <translation>显示在报告首页；项目名称还会出现在每页页眉。空白的项不显示。</translation>
        <extra-kind>help</extra-kind>
    </message>
    <message>
        <source>Project:</source>
        <translation>项目：</translation>
    </message>
    <message>
        <source>Site:</source>
        <translation>现场：</translation>
    </message>
    <message>
        <source>Prepared by:</source>
        <translation>编制人：</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
</context>
<context>
    <name>ScenceSelector</name>
    <message>
        <source>ScenceSelector</source>
        <translation>场景选择</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-weight:600; color:#acacac;&quot;&gt;Get Picture Failure&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-weight:600; color:#acacac;&quot;&gt;获取图片失败&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Scence:</source>
        <translation>场景：</translation>
    </message>
    <message>
        <source>Get Picture Failure</source>
        <translation>获取图片失败</translation>
    </message>
</context>
<context>
    <name>SizeDisplayPage</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:48pt; color:#467dd3;&quot;&gt;%1&lt;/span&gt;&lt;span style=&quot; font-size:16pt; color:#467dd3;&quot;/&gt;&lt;span style=&quot; font-size:20pt; color:#467dd3;&quot;&gt;%2&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:48pt; color:#467dd3;&quot;&gt;%1&lt;/span&gt;&lt;span style=&quot; font-size:16pt; color:#467dd3;&quot;/&gt;&lt;span style=&quot; font-size:20pt; color:#467dd3;&quot;&gt;%2&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Calculate the required disk capacity :</source>
        <translation>所需硬盘容量：</translation>
    </message>
</context>
<context>
    <name>StorageSystemPage</name>
    <message>
        <source>Recorders and disks</source>
        <translation>录像机与硬盘</translation>
    </message>
    <message>
        <source>Disk size:</source>
        <translation>单盘容量：</translation>
    </message>
    <message>
        <source> TB</source>
        <translation> TB</translation>
    </message>
    <message>
        <source>Disk bays per recorder:</source>
        <translation>每台盘位数：</translation>
    </message>
    <message>
        <source>RAID level:</source>
        <translation>RAID 级别：</translation>
    </message>
    <message>
        <source>Hot spares per recorder:</source>
        <translation>每台热备盘：</translation>
    </message>
    <message>
        <source>Recorder&apos;s incoming bandwidth:</source>
        <translation>录像机接入带宽：</translation>
    </message>
    <message>
        <source> Mbps</source>
        <translation> Mbps</translation>
    </message>
    <message>
        <source>Storage system</source>
        <translation>存储系统</translation>
    </message>
    <message>
        <source>Required capacity</source>
        <translation>所需容量</translation>
    </message>
    <message>
        <source>Recording bandwidth</source>
        <translation>录像带宽</translation>
    </message>
    <message>
        <source>Data disks per recorder</source>
        <translation>每台数据盘</translation>
    </message>
    <message>
        <source>Usable per recorder</source>
        <translation>每台可用容量</translation>
    </message>
    <message>
        <source>Recorders</source>
        <translation>录像机</translation>
    </message>
    <message>
        <source>Disks</source>
        <translation>硬盘</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>Recorder model:</source>
        <translation>录像机型号：</translation>
    </message>
    <message>
        <source>Custom: the bays and bandwidth typed below, no channel limit. Automatic: the catalogue model that needs the fewest recorders.</source>
        <translation>自定义：使用下方输入的盘位和带宽，无通道数上限。自动：选用所需录像机最少的目录型号。</translation>
        <extra-kind>help</extra-kind>
    </message>
    <message>
        <source>Bandwidth reserve:</source>
        <translation>带宽预留：</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>The share of each recorder&apos;s incoming bandwidth kept free.</source>
        <translation>每台录像机保持空闲的接入带宽比例。</translation>
        <extra-kind>help</extra-kind>
    </message>
    <message>
        <source>Incoming per recorder</source>
        <translation>每台录像机接入带宽</translation>
    </message>
    <message>
        <source>Recorders and their groups</source>
        <translation>录像机及其分组</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>%1 channels, disks up to %2 TB</source>
        <translation>%1 路通道，单盘最大 %2 TB</translation>
    </message>
    <message>
        <source>Chosen automatically</source>
        <translation>自动选择</translation>
    </message>
    <message>
        <source>The model takes</source>
        <translation>型号规格</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>%1 (%2 % of %3 kept free)</source>
        <translation>%1（预留 %3 的 %2 %）</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>供电</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>报价</translation>
    </message>
</context>
<context>
    <name>SwitchListModel</name>
    <message>
        <source>Ports</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>PoE</source>
        <translation>PoE</translation>
    </message>
    <message>
        <source>Uplink</source>
        <translation>上行带宽</translation>
    </message>
    <message>
        <source>the uplink is exceeded</source>
        <translation>超出上行带宽</translation>
    </message>
    <message>
        <source>Groups: %1</source>
        <translation>分组：%1</translation>
    </message>
    <message>
        <source>PoE budget %1 W, of which %2 W is usable after the headroom</source>
        <translation>PoE 功率预算 %1 W，扣除余量后可用 %2 W</translation>
    </message>
    <message>
        <source>Its cameras send %1 Mbps, more than its uplink carries (%2 Mbps).</source>
        <translation>其摄像机发送 %1 Mbps，超过上行链路的承载能力（%2 Mbps）。</translation>
    </message>
    <message>
        <source>Recorder %1</source>
        <translation>录像机 %1</translation>
    </message>
    <message>
        <source>Switch %1</source>
        <translation>交换机 %1</translation>
    </message>
    <message>
        <source>%1/%2 W</source>
        <translation>%1/%2 W</translation>
    </message>
    <message>
        <source>%1/%2 Mbps</source>
        <translation>%1/%2 Mbps</translation>
    </message>
    <message>
        <source>%1 %2 (%3)</source>
        <translation>%1 %2（%3）</translation>
    </message>
    <message>
        <source>PoE ports of %1</source>
        <translation>%1 的 PoE 端口</translation>
    </message>
</context>
<context>
    <name>SwitchRowDelegate</name>
    <message>
        <source>PoE ports of %1</source>
        <translation>%1 的 PoE 端口</translation>
    </message>
    <message>
        <source>Ports</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>PoE</source>
        <translation>PoE</translation>
    </message>
    <message>
        <source>Uplink</source>
        <translation>上行带宽</translation>
    </message>
    <message>
        <source>Groups: %1</source>
        <translation>分组：%1</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Update Data</source>
        <translation>更新数据</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>文本标签</translation>
    </message>
    <message>
        <source>tip text</source>
        <translation>提示文本</translation>
    </message>
    <message>
        <source>Export Data</source>
        <translation>导出数据</translation>
    </message>
    <message>
        <source>Import Templete</source>
        <translation>导入模板</translation>
    </message>
    <message>
        <source>Tip: Need to Restart</source>
        <translation>提示：需要重启软件</translation>
    </message>
    <message>
        <source>Scene,Encoding,Resolution,Recommended Bitrate(kbps),Picture Path
</source>
        <translation>场景,编码,分辨率,推荐码率(kbps),图片路径
</translation>
    </message>
    <message>
        <source>Hospital,H.265,720P,1204,D:\secne\hospital1.png
</source>
        <translation>医院,H.265,720P,1204,D:\secne\hospital1.png
</translation>
    </message>
    <message>
        <source>Hospital,H.264,1080P,2048,D:\secne\hospital2.png
</source>
        <translation>医院,H.264,1080P,2048,D:\secne\hospital2.png
</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>保存文件</translation>
    </message>
    <message>
        <source>Export Failure.</source>
        <translation>导出失败。</translation>
    </message>
    <message>
        <source>Export Success.</source>
        <translation>导出成功。</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Import Failure.</source>
        <translation>导入失败。</translation>
    </message>
    <message>
        <source>Import Success, Restart Software to Work.</source>
        <translation>导入成功，重启软件后生效。</translation>
    </message>
</context>
<context>
    <name>VariantDialog</name>
    <message>
        <source>Another variant is already called “%1”.</source>
        <translation>已有另一个备选方案名为“%1”。</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>编码格式</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>帧率</translation>
    </message>
    <message>
        <source>Scene complexity</source>
        <translation>场景复杂度</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>录像方式</translation>
    </message>
    <message>
        <source>Event share (%)</source>
        <translation>事件占比 (%)</translation>
    </message>
    <message>
        <source>Recording hours a day</source>
        <translation>每天录像小时数</translation>
    </message>
    <message>
        <source>Days kept</source>
        <translation>保存天数</translation>
    </message>
    <message>
        <source>Live-view sub-stream (kbps)</source>
        <translation>预览子码流 (kbps)</translation>
    </message>
    <message>
        <source>Disk size (TB)</source>
        <translation>单盘容量 (TB)</translation>
    </message>
    <message>
        <source>RAID</source>
        <translation>RAID</translation>
    </message>
    <message>
        <source>Hot spares</source>
        <translation>热备盘</translation>
    </message>
    <message>
        <source>Bays per recorder</source>
        <translation>每台盘位数</translation>
    </message>
    <message>
        <source>Recorder model</source>
        <translation>录像机型号</translation>
    </message>
    <message>
        <source>Live-view clients</source>
        <translation>预览客户端</translation>
    </message>
    <message>
        <source>Uplink headroom (%)</source>
        <translation>上行余量 (%)</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>事件录像</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>连续录像</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Add Variant</source>
        <translation>添加备选方案</translation>
    </message>
    <message>
        <source>Edit Variant</source>
        <translation>编辑备选方案</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>e.g. H.265, 14 days</source>
        <translation>例如：H.265，14 天</translation>
    </message>
    <message>
        <source>The changes to groups apply to:</source>
        <translation>对分组的改动适用于：</translation>
    </message>
    <message>
        <source>All groups</source>
        <translation>所有分组</translation>
    </message>
    <message>
        <source>Changes:</source>
        <translation>改动：</translation>
    </message>
    <message>
        <source>+ Add Change</source>
        <translation>+ 添加改动</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Remove this change</source>
        <translation>删除此改动</translation>
    </message>
    <message>
        <source>Add at least one change.</source>
        <translation>请至少添加一项改动。</translation>
    </message>
    <message>
        <source>Tick the groups the changes apply to, or choose all groups.</source>
        <translation>请勾选改动适用的分组，或选择所有分组。</translation>
    </message>
    <message>
        <source>Setting to change</source>
        <translation>要改动的设置</translation>
    </message>
    <message>
        <source>New value</source>
        <translation>新值</translation>
    </message>
</context>
<context>
    <name>VariantNameDialog</name>
    <message>
        <source>Rename Variant</source>
        <translation>重命名备选方案</translation>
    </message>
    <message>
        <source>New name of “%1”:</source>
        <translation>“%1”的新名称：</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
</context>
<context>
    <name>VelomarMainPage</name>
    <message>
        <source>Velomar</source>
        <translation>Velomar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Exit the Velomar software?</source>
        <translation>确定退出 Velomar 软件？</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Save the changes to “%1” before closing?</source>
        <translation>关闭前保存对“%1”的更改吗？</translation>
    </message>
    <message>
        <source>New Plan</source>
        <translation>新建方案</translation>
    </message>
    <message>
        <source>Open Plan…</source>
        <translation>打开方案…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>另存为…</translation>
    </message>
    <message>
        <source>Recent Plans</source>
        <translation>最近的方案</translation>
    </message>
    <message>
        <source>Import Camera List…</source>
        <translation>导入摄像机清单…</translation>
    </message>
    <message>
        <source>Export Camera List…</source>
        <translation>导出摄像机清单…</translation>
    </message>
    <message>
        <source>%1 — Velomar</source>
        <translation>%1 — Velomar</translation>
    </message>
    <message>
        <source>No Recent Plans</source>
        <translation>没有最近的方案</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>未保存的更改</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>不保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Replace File</source>
        <translation>替换文件</translation>
    </message>
    <message>
        <source>“%1” already exists. Replace it?</source>
        <translation>“%1”已存在。要替换它吗？</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>替换</translation>
    </message>
    <message>
        <source>Save the changes to “%1” before starting a new plan?</source>
        <translation>新建方案前保存对“%1”的更改吗？</translation>
    </message>
    <message>
        <source>Open Plan</source>
        <translation>打开方案</translation>
    </message>
    <message>
        <source>Velomar plans (*.velomar);;All files (*)</source>
        <translation>Velomar 方案 (*.velomar);;所有文件 (*)</translation>
    </message>
    <message>
        <source>The plan could not be opened.</source>
        <translation>无法打开该方案。</translation>
    </message>
    <message>
        <source>Save the changes to “%1” before opening another plan?</source>
        <translation>打开其他方案前保存对“%1”的更改吗？</translation>
    </message>
    <message>
        <source>Save Plan As</source>
        <translation>方案另存为</translation>
    </message>
    <message>
        <source>Velomar plans (*.velomar)</source>
        <translation>Velomar 方案 (*.velomar)</translation>
    </message>
    <message>
        <source>Save Plan</source>
        <translation>保存方案</translation>
    </message>
    <message>
        <source>The plan was not saved.</source>
        <translation>方案未保存。</translation>
    </message>
    <message>
        <source>Import Camera List</source>
        <translation>导入摄像机清单</translation>
    </message>
    <message>
        <source>Camera lists (*.csv);;All files (*)</source>
        <translation>摄像机清单 (*.csv);;所有文件 (*)</translation>
    </message>
    <message>
        <source>The camera list could not be imported.</source>
        <translation>无法导入该摄像机清单。</translation>
    </message>
    <message>
        <source>The camera list holds no channel groups.</source>
        <translation>该摄像机清单中没有通道组。</translation>
    </message>
    <message>
        <source>The camera list was imported with these remarks:</source>
        <translation>摄像机清单已导入，附注如下：</translation>
    </message>
    <message>
        <source>Export Camera List</source>
        <translation>导出摄像机清单</translation>
    </message>
    <message>
        <source>Camera lists (*.csv)</source>
        <translation>摄像机清单 (*.csv)</translation>
    </message>
    <message>
        <source>The camera list was not exported.</source>
        <translation>摄像机清单未导出。</translation>
    </message>
    <message>
        <source>Restore Plan</source>
        <translation>恢复方案</translation>
    </message>
    <message>
        <source>The plan from the last session could not be restored.</source>
        <translation>无法恢复上次会话中的方案。</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>未命名</translation>
    </message>
    <message>
        <source>Velomar was not closed properly last time. Restore the unsaved changes to “%1”?
Channel groups: %2</source>
        <translation>Velomar 上次未正常关闭。要恢复对“%1”未保存的更改吗？
通道组：%2</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>丢弃</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>撤销%1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>重做%1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Import Equipment…</source>
        <translation>导入设备…</translation>
    </message>
    <message>
        <source>Export Equipment…</source>
        <translation>导出设备…</translation>
    </message>
    <message>
        <source>Import Equipment</source>
        <translation>导入设备</translation>
    </message>
    <message>
        <source>Equipment lists (*.csv);;All files (*)</source>
        <translation>设备列表 (*.csv);;所有文件 (*)</translation>
    </message>
    <message>
        <source>The equipment list could not be imported.</source>
        <translation>无法导入该设备列表。</translation>
    </message>
    <message numerus="yes">
        <source>%n model(s) added to your equipment catalogue.</source>
        <translation>
            <numerusform>已向您的设备目录添加 %n 个型号。</numerusform>
        </translation>
    </message>
    <message>
        <source>Export Equipment</source>
        <translation>导出设备</translation>
    </message>
    <message>
        <source>Equipment lists (*.csv)</source>
        <translation>设备列表 (*.csv)</translation>
    </message>
    <message>
        <source>Equipment</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>The equipment list was not exported.</source>
        <translation>设备列表未导出。</translation>
    </message>
    <message>
        <source>User Manual</source>
        <translation>用户手册</translation>
    </message>
    <message>
        <source>Company Branding…</source>
        <translation>公司标识…</translation>
    </message>
    <message>
        <source>The language was changed for this session only: it could not be saved to %1.</source>
        <translation>语言已切换，但仅限本次使用：无法保存到 %1。</translation>
    </message>
    <message>
        <source>The language was changed for this session only: it could not be saved to %1: %2.</source>
        <translation>语言已切换，但仅限本次使用：无法保存到 %1：%2。</translation>
    </message>
</context>
<context>
    <name>WidgetDeviceListBorder</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:18pt; color:#D9DaDb;&quot;&gt;NO DEVICE, &lt;/span&gt;&lt;span style=&quot; font-size:18pt; font-weight:600; color:#D9dadb;&quot;&gt;Please Add Device!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:18pt; color:#D9DaDb;&quot;&gt;暂无设备，&lt;/span&gt;&lt;span style=&quot; font-size:18pt; font-weight:600; color:#D9dadb;&quot;&gt;请添加设备！&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>apt::ToolsApplication</name>
    <message>
        <source>Hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Display resolution less than 1024*768,are you sure to start the program?</source>
        <translation>显示器分辨率低于 1024*768，确定要启动程序吗？</translation>
    </message>
    <message>
        <source>Velomar is already running.</source>
        <translation>Velomar 已在运行。</translation>
    </message>
    <message>
        <source>Velomar</source>
        <translation>Velomar</translation>
    </message>
    <message>
        <source>Velomar could not be restarted. Start it again yourself.</source>
        <translation>Velomar 无法重启。请自行重新启动程序。</translation>
    </message>
</context>
<context>
    <name>cli::Arguments</name>
    <message>
        <source>Frame standard of the frame rates: pal (default) or ntsc.</source>
        <translation>帧率所依据的制式：pal（默认）或 ntsc。</translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>Disk size for the recording time: 4TB (default), 500GB or a number of TB.</source>
        <translation>计算录像时长所用的磁盘容量：4TB（默认）、500GB 或 TB 数。</translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>Archive period in days (0-%1).</source>
        <translation>存档周期，以天计（0-%1）。</translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>Archive period in weeks (0-%1; default 1 week).</source>
        <translation>存档周期，以周计（0-%1；默认 1 周）。</translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>Archive period in months of 30 days (0-%1).</source>
        <translation>存档周期，以 30 天为一月计（0-%1）。</translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>Recording hours a day (0-%1, default %1), for both figures.</source>
        <translation>每天录像小时数（0-%1，默认 %1），两项计算均适用。</translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>Output: table (default), json or csv.</source>
        <translation>输出格式：table（默认）、json 或 csv。</translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>Also save the plan to this file once everything succeeded.</source>
        <translation>全部成功后，同时将方案保存到此文件。</translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>Language of the messages and of the encodings offered: en, zh or ru.</source>
        <translation>消息及可选编码所用的语言：en、zh 或 ru。</translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>A plan file (.velomar), a camera list (.csv), or - for a camera list on standard input.</source>
        <translation>方案文件（.velomar）、摄像机清单（.csv），或用 - 表示从标准输入读取摄像机清单。</translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>No input file given.</source>
        <translation>未指定输入文件。</translation>
    </message>
    <message>
        <source>Only one input file, not %1: %2</source>
        <translation>只能有一个输入文件，而不是 %1 个：%2</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not %3</source>
        <translation>%1：“%2”不是%3</translation>
    </message>
    <message>
        <source>pal or ntsc</source>
        <translation>pal 或 ntsc</translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>a whole number of TB or GB from 0 to %1, such as 4TB or 500GB</source>
        <translation>0 到 %1 之间的整数 TB 或 GB，例如 4TB 或 500GB</translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>a whole number from 0 to %1</source>
        <translation>0 到 %1 之间的整数</translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>Only one of --days, --weeks and --months, not %1</source>
        <translation>--days、--weeks 和 --months 只能使用其一，而不是 %1</translation>
    </message>
    <message>
        <source> and </source>
        <translation> 和 </translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>a whole number of hours from 0 to %1</source>
        <translation>0 到 %1 之间的整数小时</translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>table, json or csv</source>
        <translation>table、json 或 csv</translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>%1 needs a file name</source>
        <translation>%1 需要一个文件名</translation>
    </message>
    <message>
        <source>%1 writes a file, not standard output</source>
        <translation>%1 写入文件，而不是标准输出</translation>
    </message>
    <message>
        <source>en, zh or ru</source>
        <translation>en、zh 或 ru</translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>Storage system: the size of one disk in TB as sold (%1-%2, default %3).</source>
        <translation>存储系统：单块磁盘的标称容量，以 TB 计（%1-%2，默认 %3）。</translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>Storage system: disk bays per recorder (%1-%2, default %3).</source>
        <translation>存储系统：每台录像机的硬盘位数（%1-%2，默认 %3）。</translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>Storage system: RAID level none, 1, 5 (default), 6 or 10.</source>
        <translation>存储系统：RAID 级别 none、1、5（默认）、6 或 10。</translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>Storage system: hot spares per recorder (0-%1, default %2).</source>
        <translation>存储系统：每台录像机的热备盘数（0-%1，默认 %2）。</translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>Storage system: a recorder&apos;s maximum incoming bandwidth in Mbps (%1-%2, default %3).</source>
        <translation>存储系统：单台录像机的最大接入带宽，以 Mbps 计（%1-%2，默认 %3）。</translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>Network: clients watching live view at once (%1-%2, default %3).</source>
        <translation>网络：同时观看预览的客户端数（%1-%2，默认 %3）。</translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>Network: headroom kept on the uplink in percent (0-%1, default %2).</source>
        <translation>网络：上行链路预留的余量，以百分比计（0-%1，默认 %2）。</translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>a whole number from %1 to %2</source>
        <translation>%1 到 %2 之间的整数</translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>none, 1, 5, 6 or 10</source>
        <translation>none、1、5、6 或 10</translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>Storage system: the recorder, a model of the equipment catalogue, auto (the model that needs the fewest recorders) or custom (default: the bays and bandwidth above, no channel limit).</source>
        <translation>存储系统：录像机，可为设备目录中的型号、auto（所需录像机最少的型号）或 custom（默认：使用上面的硬盘位和带宽，不限通道数）。</translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>Storage system: percent of a recorder&apos;s incoming bandwidth kept free (0-%1, default %2).</source>
        <translation>存储系统：录像机接入带宽中保留不用的百分比（0-%1，默认 %2）。</translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>An equipment list (CSV) whose models are added to the catalogue for this run.</source>
        <translation>设备清单（CSV），其中的型号仅在本次运行中加入设备目录。</translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>a recorder model, auto or custom</source>
        <translation>录像机型号、auto 或 custom</translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>Power: the PoE switch for the IP cameras, a model of the equipment catalogue, auto (the model that needs the fewest switches) or none (default: no switches).</source>
        <translation>供电：IP 摄像机所用的 PoE 交换机，可为设备目录中的型号、auto（所需交换机最少的型号）或 none（默认：不使用交换机）。</translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>Power: count a PoE budget by what each port reserves for its class (class, default) or by the cameras&apos; measured draw (measured).</source>
        <translation>供电：PoE 功率预算按各端口为其等级预留的功率计算（class，默认），或按摄像机的实测功耗计算（measured）。</translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>Power: percent of each PoE budget kept free (0-%1, default %2).</source>
        <translation>供电：每个 PoE 功率预算中保留不用的百分比（0-%1，默认 %2）。</translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>A price list (CSV: item,model,unit_price) whose prices replace or add to the plan&apos;s own for the bill of materials; given more than once, a later list wins.</source>
        <translation>价格表（CSV：item,model,unit_price），其价格将替换或补充方案自带的价格，用于物料清单；多次指定时，以后指定的价格表为准。</translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>The currency of the prices, an ISO 4217 code such as EUR (default: the plan&apos;s, else the system&apos;s).</source>
        <translation>价格所用的货币，ISO 4217 代码，例如 EUR（默认：方案的货币，否则为系统货币）。</translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>A variant compared with the plan: a name, then the changes as key=value separated by commas, the group changes limited to some groups by groups=1;3 (numbers or names). Keys: encoding, resolution, fps, complexity, recording, event_share, hours, retention_days, substream_kbps, disk_tb, raid, spares, bays, recorder, clients, headroom. Given more than once, each is a variant; with the plan&apos;s own at most %1.</source>
        <translation>与方案对比的备选方案：先写名称，再写以逗号分隔的 key=value 形式的改动，对分组的改动可用 groups=1;3（编号或名称）限定到部分分组。可用的键：encoding、resolution、fps、complexity、recording、event_share、hours、retention_days、substream_kbps、disk_tb、raid、spares、bays、recorder、clients、headroom。多次指定时，每个都是一个备选方案；连同方案自带的，最多 %1 个。</translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>Recommends the bitrates of a camera list or plan and computes its bandwidth, how long a disk holds the recordings, the disk an archive period needs, the recorders and disks of a storage system, the network link, the PoE switches that power the cameras and the bill of materials.</source>
        <translation>为摄像机清单或方案推荐码率，并计算其带宽、磁盘可保存录像的时长、存档周期所需的磁盘、存储系统的录像机和磁盘、网络链路、为摄像机供电的 PoE 交换机以及物料清单。</translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>a switch model, auto or none</source>
        <translation>交换机型号、auto 或 none</translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>class or measured</source>
        <translation>class 或 measured</translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>a currency code of three letters, such as EUR</source>
        <translation>三个字母的货币代码，例如 EUR</translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>%1: two variants are named &quot;%2&quot;</source>
        <translation>%1：有两个备选方案都名为“%2”</translation>
    </message>
    <message>
        <source>%1: at most %2 variants, not %3</source>
        <translation>%1：最多 %2 个备选方案，而不是 %3 个</translation>
    </message>
    <message>
        <source>User manual: %1</source>
        <extracomment>The last line of velomar-calc --help: where the user manual (a PDF) is.</extracomment>
        <translation>用户手册：%1</translation>
        <extra-kind>help</extra-kind>
    </message>
</context>
<context>
    <name>cli::Calc</name>
    <message>
        <source>no bitrate tables in %1: the data files belong beside the program</source>
        <translation>%1 中没有码率表：数据文件应与程序放在一起</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>无法读取</translation>
    </message>
    <message>
        <source>is a folder, not a plan or a camera list</source>
        <translation>是文件夹，而不是方案或摄像机清单</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>警告：%1</translation>
    </message>
    <message>
        <source>the output could not be written</source>
        <translation>无法写入输出</translation>
    </message>
    <message>
        <source>Try &apos;velomar-calc --help&apos; for more information.</source>
        <translation>请运行“velomar-calc --help”了解更多信息。</translation>
    </message>
    <message>
        <source>--recorder %1: no such recorder model in %2</source>
        <translation>--recorder %1：%2 中没有此录像机型号</translation>
    </message>
    <message>
        <source> or </source>
        <translation> 或 </translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>--switch %1: no such switch model in %2</source>
        <translation>--switch %1：%2 中没有此交换机型号</translation>
    </message>
    <message>
        <source>--variant %1: no such recorder model in %2</source>
        <translation>--variant %1：%2 中没有此录像机型号</translation>
    </message>
    <message>
        <source>--prices %1: with the plan&apos;s own these come to %2 prices; a plan keeps at most %3</source>
        <translation>--prices %1：连同方案自带的价格共 %2 个；一个方案最多保存 %3 个</translation>
    </message>
    <message numerus="yes">
        <source>--variant: the plan has %n variant(s) of its own; with these %1 there would be %2, at most %3 are compared</source>
        <translation>
            <numerusform>--variant：方案自带 %n 个备选方案；加上这 %1 个共 %2 个，最多只能对比 %3 个</numerusform>
        </translation>
    </message>
    <message>
        <source>--variant: the plan already has a variant named &quot;%1&quot;</source>
        <translation>--variant：方案中已有名为“%1”的备选方案</translation>
    </message>
    <message>
        <source>--variant %1: %2</source>
        <translation>--variant %1：%2</translation>
    </message>
</context>
<context>
    <name>cli::Output</name>
    <message>
        <source>low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>high</source>
        <translation>高</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>live view</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>recording</source>
        <translation>录像</translation>
    </message>
    <message>
        <source>both</source>
        <translation>两者</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>编码</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <source>FPS / scene</source>
        <translation>帧率 / 场景</translation>
    </message>
    <message>
        <source>Complexity</source>
        <translation>复杂度</translation>
    </message>
    <message>
        <source>kbps each</source>
        <translation>每路 kbps</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>用途</translation>
    </message>
    <message>
        <source>Total kbps</source>
        <translation>总计 kbps</translation>
    </message>
    <message>
        <source>Channel groups (NTSC)</source>
        <translation>通道组（NTSC）</translation>
    </message>
    <message>
        <source>Channel groups (PAL)</source>
        <translation>通道组（PAL）</translation>
    </message>
    <message>
        <source>* typed rather than recommended</source>
        <translation>* 为手动输入而非推荐值</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n 天</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n week(s)</source>
        <translation>
            <numerusform>%n 周</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n 个月</numerusform>
        </translation>
    </message>
    <message>
        <source>Channels (live view)</source>
        <translation>通道数（预览）</translation>
    </message>
    <message>
        <source>%1 (IPC %2, DVR %3)</source>
        <translation>%1（IPC %2，DVR %3）</translation>
    </message>
    <message>
        <source>Recording bandwidth</source>
        <translation>录像带宽</translation>
    </message>
    <message>
        <source>Live-view bandwidth</source>
        <translation>预览带宽</translation>
    </message>
    <message>
        <source>Recording time on %1 at %2 h a day</source>
        <translation>%1 每天录像 %2 小时可保存</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1，%2，%3</translation>
    </message>
    <message>
        <source>Disk for %1 at %2 h a day</source>
        <translation>保存 %1、每天 %2 小时所需磁盘</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>录像方式</translation>
    </message>
    <message>
        <source>Hours a day</source>
        <translation>每天小时数</translation>
    </message>
    <message>
        <source>Days kept</source>
        <translation>保存天数</translation>
    </message>
    <message>
        <source>Sub-stream kbps</source>
        <translation>子码流 kbps</translation>
    </message>
    <message>
        <source>GB a day</source>
        <translation>每天 GB</translation>
    </message>
    <message>
        <source>Required GB</source>
        <translation>所需 GB</translation>
    </message>
    <message>
        <source>live view only</source>
        <translation>仅预览</translation>
    </message>
    <message>
        <source>event, %1 %</source>
        <translation>事件，%1 %</translation>
    </message>
    <message>
        <source>continuous</source>
        <translation>连续</translation>
    </message>
    <message>
        <source>Storage per group for %1 at %2 h a day</source>
        <translation>各组存储（保存 %1，每天 %2 小时）</translation>
    </message>
    <message>
        <source>* the group&apos;s own setting; the others follow the calculator</source>
        <translation>* 为该组自己的设置；其余沿用计算器的设置</translation>
    </message>
    <message>
        <source>no RAID</source>
        <translation>无 RAID</translation>
    </message>
    <message>
        <source>RAID %1</source>
        <translation>RAID %1</translation>
    </message>
    <message>
        <source>Storage system</source>
        <translation>存储系统</translation>
    </message>
    <message>
        <source>Each recorder</source>
        <translation>每台录像机</translation>
    </message>
    <message>
        <source>Recorders</source>
        <translation>录像机</translation>
    </message>
    <message>
        <source>Network uplink</source>
        <translation>网络上行</translation>
    </message>
    <message numerus="yes">
        <source>%1 Mbps for %n live-view client(s) with %2 % headroom</source>
        <translation>
            <numerusform>%1 Mbps，%n 个预览客户端，余量 %2 %</numerusform>
        </translation>
    </message>
    <message>
        <source>100 Mbit/s</source>
        <translation>100 Mbit/s</translation>
    </message>
    <message>
        <source>1 Gbit/s</source>
        <translation>1 Gbit/s</translation>
    </message>
    <message>
        <source>10 Gbit/s</source>
        <translation>10 Gbit/s</translation>
    </message>
    <message>
        <source>more than 10 Gbit/s</source>
        <translation>超过 10 Gbit/s</translation>
    </message>
    <message>
        <source>%1, %2 % used</source>
        <translation>%1，已用 %2 %</translation>
    </message>
    <message>
        <source>Network link</source>
        <translation>网络链路</translation>
    </message>
    <message numerus="yes">
        <source>%1 TB disks, %2 bays, %3, %n hot spare(s), %4 Mbps a recorder</source>
        <translation>
            <numerusform>%1 TB 磁盘，%2 个硬盘位，%3，%n 块热备盘，每台录像机 %4 Mbps</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n data disk(s), %1 TB (%2 TiB) usable</source>
        <translation>
            <numerusform>%n 块数据盘，可用 %1 TB（%2 TiB）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, with %n disk(s) in all</source>
        <translation>
            <numerusform>%1 台，共 %n 块磁盘</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n channel(s), %2 Mbps, %3 bays, disks up to %4 TB</source>
        <translation>
            <numerusform>%1：%n 个通道，%2 Mbps，%3 个硬盘位，磁盘最大 %4 TB</numerusform>
        </translation>
    </message>
    <message>
        <source>Recorder model</source>
        <translation>录像机型号</translation>
    </message>
    <message>
        <source>%1 (chosen automatically)</source>
        <translation>%1（自动选择）</translation>
    </message>
    <message>
        <source>Bandwidth reserve</source>
        <translation>带宽预留</translation>
    </message>
    <message>
        <source>%1 % of a recorder&apos;s incoming bandwidth kept free, %2 Mbps usable</source>
        <translation>保留录像机接入带宽的 %1 %，可用 %2 Mbps</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Incoming Mbps</source>
        <translation>接入 Mbps</translation>
    </message>
    <message>
        <source>Storage TB</source>
        <translation>存储 TB</translation>
    </message>
    <message>
        <source>Disks</source>
        <translation>磁盘</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>分组</translation>
    </message>
    <message>
        <source>%1 %2 (%3)</source>
        <translation>%1 %2（%3）</translation>
    </message>
    <message>
        <source>! recorder %1: %2</source>
        <translation>! 录像机 %1：%2</translation>
    </message>
    <message>
        <source>Recorders (%1)</source>
        <translation>录像机（%1）</translation>
    </message>
    <message>
        <source>its cameras send %1 Mbps; its uplink takes %2 Mbps</source>
        <translation>其摄像机发送 %1 Mbps；其上行链路只能承载 %2 Mbps</translation>
    </message>
    <message>
        <source>by measured draw</source>
        <translation>按实测功耗</translation>
    </message>
    <message>
        <source>by class</source>
        <translation>按等级</translation>
    </message>
    <message>
        <source>none needed</source>
        <translation>无需</translation>
    </message>
    <message>
        <source>%1, none placed</source>
        <translation>%1，未放置</translation>
    </message>
    <message numerus="yes">
        <source>%n × %1</source>
        <translation>
            <numerusform>%n × %1</numerusform>
        </translation>
    </message>
    <message>
        <source>PoE switches</source>
        <translation>PoE 交换机</translation>
    </message>
    <message>
        <source>PoE budgets</source>
        <translation>PoE 功率预算</translation>
    </message>
    <message>
        <source>counted %1, %2 % of each kept free</source>
        <translation>%1计算，每个预算保留 %2 % 余量</translation>
    </message>
    <message numerus="yes">
        <source>%1 W for %n camera(s)</source>
        <translation>
            <numerusform>%1 W，供 %n 台摄像机</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1; %n camera(s) without a port</source>
        <translation>
            <numerusform>%1；%n 台摄像机无端口</numerusform>
        </translation>
    </message>
    <message>
        <source>PoE power</source>
        <translation>PoE 供电</translation>
    </message>
    <message>
        <source>PoE ports</source>
        <translation>PoE 端口</translation>
    </message>
    <message>
        <source>PoE ports (%1)</source>
        <translation>PoE 端口（%1）</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>交换机</translation>
    </message>
    <message>
        <source>Ports</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>PoE W</source>
        <translation>PoE W</translation>
    </message>
    <message>
        <source>Uplink Mbps</source>
        <translation>上行 Mbps</translation>
    </message>
    <message>
        <source>recorder %1</source>
        <translation>录像机 %1</translation>
    </message>
    <message>
        <source>! switch %1: %2</source>
        <translation>! 交换机 %1：%2</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>项目</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>Unit price</source>
        <translation>单价</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>合计</translation>
    </message>
    <message>
        <source>Bill of materials</source>
        <translation>物料清单</translation>
    </message>
    <message>
        <source>Total: %1 %2</source>
        <translation>合计：%1 %2</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) without a price, not in the total</source>
        <translation>
            <numerusform>%n 个条目无价格，未计入合计</numerusform>
        </translation>
    </message>
    <message>
        <source>Quantities only: no price is known for any of these items.</source>
        <translation>仅数量：这些项目均无已知价格。</translation>
    </message>
    <message>
        <source>%1, %2 %</source>
        <translation>%1，%2 %</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>方案</translation>
    </message>
    <message>
        <source>Recording kbps</source>
        <translation>录像 kbps</translation>
    </message>
    <message>
        <source>Live-view kbps</source>
        <translation>预览 kbps</translation>
    </message>
    <message>
        <source>Storage needed GB</source>
        <translation>所需存储 GB</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>链路</translation>
    </message>
    <message>
        <source>Cost %1</source>
        <translation>费用 %1</translation>
    </message>
    <message>
        <source>Comparison with the variants (difference to the plan)</source>
        <translation>与备选方案的对比（与方案的差值）</translation>
    </message>
    <message>
        <source>! %1: %2</source>
        <translation>! %1：%2</translation>
    </message>
    <message>
        <source>%1 (not workable)</source>
        <translation>%1（不可行）</translation>
    </message>
    <message>
        <source>* the lowest of the workable columns</source>
        <translation>* 可行各列中的最低值</translation>
    </message>
    <message>
        <source>less than a week</source>
        <translation>不足一周</translation>
    </message>
    <message>
        <source>less than a month</source>
        <translation>不足一个月</translation>
    </message>
</context>
<context>
    <name>engine::CameraList</name>
    <message>
        <source>%1: further warnings left out</source>
        <translation>%1：其余警告已省略</translation>
    </message>
    <message>
        <source>the text is not valid UTF-8; save the list as &quot;CSV UTF-8&quot;</source>
        <translation>文本不是有效的 UTF-8；请将清单另存为“CSV UTF-8”</translation>
    </message>
    <message>
        <source>unknown column, ignored</source>
        <translation>未知列，已忽略</translation>
    </message>
    <message>
        <source>the column appears twice in the header (columns %1 and %2)</source>
        <translation>该列在表头中出现了两次（第 %1 列和第 %2 列）</translation>
    </message>
    <message>
        <source>the header has no such column, and every list needs it; the first row must name the columns</source>
        <translation>表头中没有此列，而每个清单都需要它；第一行必须是各列的名称</translation>
    </message>
    <message>
        <source>the row has more fields than the header has columns (%1); a separator inside a value needs quotes</source>
        <translation>该行的字段数多于表头的列数（%1）；值中含有分隔符时需加引号</translation>
    </message>
    <message>
        <source>the column has no name; its values are ignored</source>
        <translation>该列没有名称；其值已忽略</translation>
    </message>
    <message>
        <source>every group needs a channel count</source>
        <translation>每个组都需要通道数</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a whole number</source>
        <translation>“%1”不是整数</translation>
    </message>
    <message>
        <source>%1 channels is out of range; use %2 to %3</source>
        <translation>%1 个通道超出范围；请使用 %2 到 %3</translation>
    </message>
    <message>
        <source>unknown type &apos;%1&apos;; use IPC or DVR</source>
        <translation>未知类型“%1”；请使用 IPC 或 DVR</translation>
    </message>
    <message>
        <source>the program&apos;s data offers no encoding to default to</source>
        <translation>程序数据中没有可作为默认值的编码</translation>
    </message>
    <message>
        <source>unknown encoding &apos;%1&apos;; use one of: %2</source>
        <translation>未知编码“%1”；请使用以下之一：%2</translation>
    </message>
    <message>
        <source>the encoding %1 offers no resolution for %2</source>
        <translation>编码 %1 没有适用于 %2 的分辨率</translation>
    </message>
    <message>
        <source>unknown resolution &apos;%1&apos; for %2 %3; use one of: %4</source>
        <translation>未知分辨率“%1”（%2 %3）；请使用以下之一：%4</translation>
    </message>
    <message>
        <source>the program&apos;s data offers no frame rate to default to</source>
        <translation>程序数据中没有可作为默认值的帧率</translation>
    </message>
    <message>
        <source>frame rate &apos;%1&apos; is not offered under %2; use one of: %3</source>
        <translation>%2 制式下不提供帧率“%1”；请使用以下之一：%3</translation>
    </message>
    <message>
        <source>unknown complexity &apos;%1&apos;; use low, medium or high</source>
        <translation>未知复杂度“%1”；请使用 low、medium 或 high</translation>
    </message>
    <message>
        <source>unknown usage &apos;%1&apos;; use live, record or both</source>
        <translation>未知用途“%1”；请使用 live、record 或 both</translation>
    </message>
    <message>
        <source>no bitrate is recommended for %1 %2 at %3 fps; give one in bitrate_kbps</source>
        <translation>没有适用于 %1 %2、%3 fps 的推荐码率；请在 bitrate_kbps 中填写</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a whole number of kbps</source>
        <translation>“%1”不是整数 kbps</translation>
    </message>
    <message>
        <source>%1 kbps is out of range; use %2 to %3</source>
        <translation>%1 kbps 超出范围；请使用 %2 到 %3</translation>
    </message>
    <message>
        <source>the file is larger than %1 MiB and is not read; a camera list is far smaller</source>
        <translation>文件大于 %1 MiB，未读取；摄像机清单远小于此</translation>
    </message>
    <message>
        <source>a quote opened here is never closed</source>
        <translation>此处开始的引号没有闭合</translation>
    </message>
    <message>
        <source>text follows a closing quote; a quote inside a quoted value is written twice (&quot;&quot;)</source>
        <translation>闭合引号后还有文本；带引号的值中的引号需写两次（&quot;&quot;）</translation>
    </message>
    <message>
        <source>the list has more than %1 groups</source>
        <translation>清单中的组超过 %1 个</translation>
    </message>
    <message>
        <source>the file is empty; a camera list starts with a header row naming its columns, such as name,count</source>
        <translation>文件为空；摄像机清单以列名表头行开始，例如 name,count</translation>
    </message>
    <message>
        <source>the list has no groups</source>
        <translation>清单中没有组</translation>
    </message>
    <message>
        <source>%1: cannot be written: %2</source>
        <translation>%1：无法写入：%2</translation>
    </message>
    <message>
        <source>unknown recording &apos;%1&apos;; use continuous or event</source>
        <translation>未知录像方式“%1”；请使用 continuous 或 event</translation>
    </message>
    <message>
        <source>a share of the time is only for event recording; set recording to event or leave event_share empty</source>
        <translation>时间占比只适用于事件录像；请将 recording 设为 event，或将 event_share 留空</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a whole number of percent</source>
        <translation>“%1”不是整数百分比</translation>
    </message>
    <message>
        <source>%1 % is out of range; use %2 to %3</source>
        <translation>%1 % 超出范围；请使用 %2 到 %3</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a whole number of hours</source>
        <translation>“%1”不是整数小时</translation>
    </message>
    <message>
        <source>%1 hours a day is out of range; use %2 to %3</source>
        <translation>每天 %1 小时超出范围；请使用 %2 到 %3</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a whole number of days</source>
        <translation>“%1”不是整数天数</translation>
    </message>
    <message>
        <source>%1 days is out of range; use %2 to %3</source>
        <translation>%1 天超出范围；请使用 %2 到 %3</translation>
    </message>
    <message>
        <source>the name is %1 characters long; a name has at most %2</source>
        <translation>名称长 %1 个字符；名称最多 %2 个字符</translation>
    </message>
    <message>
        <source>unknown bitrate source &apos;%1&apos;; use typed or recommended</source>
        <translation>未知的码率来源“%1”；请使用 typed 或 recommended</translation>
    </message>
    <message>
        <source>a typed bitrate needs its value; give it, or leave bitrate_source empty for the recommendation</source>
        <translation>手动输入的码率需要填写数值；请填写，或将 bitrate_source 留空以使用推荐值</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a recorder&apos;s number</source>
        <translation>“%1”不是录像机编号</translation>
    </message>
    <message>
        <source>recorder %1 is out of range; use %2 to %3</source>
        <translation>录像机 %1 超出范围；请使用 %2 到 %3</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number of kbps</source>
        <translation>“%1”不是 kbps 数值</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a PoE class; use 0 to 8, none, or leave it empty for the class of the group&apos;s type</source>
        <translation>“%1”不是 PoE 等级；请使用 0 到 8、none，或留空以使用该组类型的等级</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a draw in W; use a number above 0, up to %2, or leave it empty</source>
        <translation>“%1”不是以 W 为单位的功耗；请使用大于 0 且不超过 %2 的数，或留空</translation>
    </message>
</context>
<context>
    <name>engine::Comparison</name>
    <message numerus="yes">
        <source>%n recorder(s)</source>
        <translation>
            <numerusform>%n 台录像机</numerusform>
        </translation>
        <extra-kind>part</extra-kind>
    </message>
    <message numerus="yes">
        <source>%n disk(s)</source>
        <translation>
            <numerusform>%n 块硬盘</numerusform>
        </translation>
        <extra-kind>part</extra-kind>
    </message>
    <message numerus="yes">
        <source>%n switch(es)</source>
        <translation>
            <numerusform>%n 台交换机</numerusform>
        </translation>
        <extra-kind>part</extra-kind>
    </message>
</context>
<context>
    <name>engine::Equipment</name>
    <message>
        <source>the column appears twice in the header (columns %1 and %2)</source>
        <translation>表头中该列出现了两次（第 %1 列和第 %2 列）</translation>
    </message>
    <message>
        <source>the header has no such column; the first row names the columns: %1</source>
        <translation>表头中没有此列；第一行应列出各列：%1</translation>
    </message>
    <message>
        <source>a value is needed here, a whole number from %1 to %2</source>
        <translation>此处需要一个值，%1 到 %2 之间的整数</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a whole number from %2 to %3</source>
        <translation>“%1”不是 %2 到 %3 之间的整数</translation>
    </message>
    <message>
        <source>a number from 0 to %1, at most three decimals</source>
        <translation>0 到 %1 之间的数，最多三位小数</translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>a number above 0, up to %1, at most three decimals</source>
        <translation>大于 0 且不超过 %1 的数，最多三位小数</translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>a value is needed here, %1</source>
        <translation>此处需要一个值：%1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not %2</source>
        <translation>“%1”不是%2</translation>
    </message>
    <message>
        <source>list the levels offered separated by &apos;;&apos;, from none, 1, 5, 6, 10</source>
        <translation>请列出支持的级别，用“;”分隔，可选 none、1、5、6、10</translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>a value is needed here: %1</source>
        <translation>此处需要一个值：%1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a RAID level: %2</source>
        <translation>“%1”不是 RAID 级别：%2</translation>
    </message>
    <message>
        <source>RAID %1 is listed twice</source>
        <translation>RAID %1 列出了两次</translation>
    </message>
    <message>
        <source>the row has more fields than the header has columns (%1); a comma inside a value needs quotes</source>
        <translation>该行的字段多于表头的列数（%1）；值中含逗号时需要加引号</translation>
    </message>
    <message>
        <source>unknown kind &apos;%1&apos;; use recorder, switch or disk</source>
        <translation>未知类型“%1”；请使用 recorder、switch 或 disk</translation>
    </message>
    <message>
        <source>a %1 has no such value; leave the cell empty</source>
        <translation>%1 类设备没有此值；请将单元格留空</translation>
    </message>
    <message>
        <source>every %1 needs a model name</source>
        <translation>每个 %1 都需要型号名称</translation>
    </message>
    <message>
        <source>the name is %1 characters long; use at most %2</source>
        <translation>名称长 %1 个字符；最多 %2 个</translation>
    </message>
    <message>
        <source>the name holds a control character</source>
        <translation>名称中含有控制字符</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a word of its own for the recorder choice; name the model otherwise</source>
        <translation>“%1”是录像机选择的保留字；请给型号换个名称</translation>
    </message>
    <message>
        <source>the recorder &apos;%1&apos; is listed twice</source>
        <translation>录像机“%1”列出了两次</translation>
    </message>
    <message>
        <source>PoE ports need a PoE budget above 0 W</source>
        <translation>PoE 端口需要大于 0 W 的 PoE 功率预算</translation>
    </message>
    <message>
        <source>the switch &apos;%1&apos; is listed twice</source>
        <translation>交换机“%1”列出了两次</translation>
    </message>
    <message>
        <source>a %1 TB disk is listed twice</source>
        <translation>%1 TB 磁盘列出了两次</translation>
    </message>
    <message>
        <source>the file is larger than %1 MiB and is not read; an equipment list is far smaller</source>
        <translation>文件大于 %1 MiB，未读取；设备清单远小于此</translation>
    </message>
    <message>
        <source>the text is not valid UTF-8; save the list as &quot;CSV UTF-8&quot;</source>
        <translation>文本不是有效的 UTF-8；请将清单另存为“CSV UTF-8”</translation>
    </message>
    <message>
        <source>a quote is never closed, or text follows a closing quote; a quote inside a quoted value is written twice (&quot;&quot;)</source>
        <translation>引号未闭合，或闭合引号后还有文字；带引号的值中的引号要写两次（&quot;&quot;）</translation>
    </message>
    <message>
        <source>the list has more than %1 models</source>
        <translation>清单中的型号超过 %1 个</translation>
    </message>
    <message>
        <source>the file is empty; an equipment list starts with a header row naming its columns</source>
        <translation>文件为空；设备清单以列出各列名称的表头行开始</translation>
    </message>
    <message>
        <source>%1: cannot be written: %2</source>
        <translation>%1：无法写入：%2</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>这是一个文件夹</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a word of its own for the switch choice; name the model otherwise</source>
        <translation>“%1”是交换机选择的保留字；请给型号换个名称</translation>
    </message>
</context>
<context>
    <name>engine::FileRead</name>
    <message>
        <source>no such file</source>
        <translation>文件不存在</translation>
    </message>
    <message>
        <source>is a folder, not a file</source>
        <translation>是文件夹，而不是文件</translation>
    </message>
    <message>
        <source>is not a regular file</source>
        <translation>不是普通文件</translation>
    </message>
    <message>
        <source>could not be opened: %1</source>
        <translation>无法打开：%1</translation>
    </message>
    <message>
        <source>could not be read: %1</source>
        <translation>无法读取：%1</translation>
    </message>
</context>
<context>
    <name>engine::Placement</name>
    <message>
        <source>The recorder %1 offers RAID %2, not %3.</source>
        <translation>录像机 %1 支持 RAID %2，不支持 %3。</translation>
    </message>
    <message>
        <source>The recorder %1 takes disks of up to %2 TB, not %3 TB.</source>
        <translation>录像机 %1 支持最大 %2 TB 的磁盘，不支持 %3 TB。</translation>
    </message>
    <message>
        <source>Group %1 (%2): one channel keeps %3 TB, more than a recorder holds (%4 TB).</source>
        <translation>分组 %1（%2）：一个通道需保存 %3 TB，超过一台录像机的容量（%4 TB）。</translation>
    </message>
    <message>
        <source>Group %1 (%2): one channel sends %3 Mbps, more than a recorder takes in (%4 Mbps).</source>
        <translation>分组 %1（%2）：一个通道发送 %3 Mbps，超过一台录像机的接入能力（%4 Mbps）。</translation>
    </message>
    <message>
        <source>pinned groups put %1 channels on it; it takes %2</source>
        <translation>固定的分组在其上放了 %1 个通道；它只能接 %2 个</translation>
    </message>
    <message>
        <source>pinned groups send it %1 Mbps; it takes in %2 Mbps</source>
        <translation>固定的分组向其发送 %1 Mbps；它只能接入 %2 Mbps</translation>
    </message>
    <message>
        <source>pinned groups keep %1 TB on it; it holds %2 TB</source>
        <translation>固定的分组在其上保存 %1 TB；它只能容纳 %2 TB</translation>
    </message>
    <message>
        <source>The recorder model &quot;%1&quot; is not in the equipment catalogue.</source>
        <translation>设备目录中没有录像机型号“%1”。</translation>
    </message>
</context>
<context>
    <name>engine::PlanFile</name>
    <message>
        <source>a list</source>
        <translation>列表</translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>an object</source>
        <translation>对象</translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>缺少 %1</translation>
    </message>
    <message>
        <source>%1 must be an object ({ ... }), not %2</source>
        <translation>%1 必须是对象（{ ... }），而不是%2</translation>
    </message>
    <message>
        <source>%1 must be text, not %2</source>
        <translation>%1 必须是文本，而不是 %2</translation>
    </message>
    <message>
        <source>%1 must be a whole number from %2 to %3, not %4</source>
        <translation>%1 必须是 %2 到 %3 之间的整数，而不是 %4</translation>
    </message>
    <message>
        <source>%1 must be a number from %2 to %3, not %4</source>
        <translation>%1 必须是 %2 到 %3 之间的数，而不是 %4</translation>
    </message>
    <message>
        <source>%1 must be one of %2, not %3</source>
        <translation>%1 必须是 %2 之一，而不是 %3</translation>
    </message>
    <message>
        <source>%1 must be a whole number, 1 or more, not %2</source>
        <translation>%1 必须是不小于 1 的整数，而不是 %2</translation>
    </message>
    <message>
        <source>the file was written by a newer Velomar: it has plan format version %1, and this Velomar reads format versions up to %2</source>
        <translation>该文件由更新版本的 Velomar 写入：其方案格式版本为 %1，而此 Velomar 最高只能读取版本 %2</translation>
    </message>
    <message>
        <source>%1 must be %2, not %3: this is not a Velomar plan</source>
        <translation>%1 必须是 %2，而不是 %3：这不是 Velomar 方案</translation>
    </message>
    <message>
        <source>%1 must be a list ([ ... ]), not %2</source>
        <translation>%1 必须是列表（[ ... ]），而不是%2</translation>
    </message>
    <message>
        <source>%1 holds %2 groups; a plan has at most %3</source>
        <translation>%1 含有 %2 个组；一个方案最多 %3 个</translation>
    </message>
    <message>
        <source>column %1: %2</source>
        <translation>第 %1 列：%2</translation>
    </message>
    <message>
        <source>the file is larger than %1 MiB, the limit for plan files</source>
        <translation>文件大于 %1 MiB，超出方案文件的上限</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>文件为空</translation>
    </message>
    <message>
        <source>the file is UTF-16 text; plan files are UTF-8</source>
        <translation>文件是 UTF-16 文本；方案文件应为 UTF-8</translation>
    </message>
    <message>
        <source>the file is not UTF-8 text (byte 0x%1); plan files are UTF-8</source>
        <translation>文件不是 UTF-8 文本（字节 0x%1）；方案文件应为 UTF-8</translation>
    </message>
    <message>
        <source>not valid JSON: %1</source>
        <translation>不是有效的 JSON：%1</translation>
    </message>
    <message>
        <source>the file holds a list, not a plan: a plan file is one JSON object ({ ... })</source>
        <translation>文件中是列表而不是方案：方案文件是一个 JSON 对象（{ ... }）</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2</source>
        <translation>%1 无法保存：%2</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>它是文件夹</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>文件夹 %1 不存在</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 不是文件夹</translation>
    </message>
    <message>
        <source>the folder %1 is not writable</source>
        <translation>文件夹 %1 不可写</translation>
    </message>
    <message>
        <source>%1 must be a whole number from %2 to %3, or null to follow the calculator, not %4</source>
        <translation>%1 必须是 %2 到 %3 之间的整数，或为 null 表示沿用计算器的设置，而不是 %4</translation>
    </message>
    <message>
        <source>%1 must be true or false, not %2</source>
        <translation>%1 必须是 true 或 false，而不是 %2</translation>
    </message>
    <message>
        <source>%1 must be &quot;custom&quot;, &quot;auto&quot; or a recorder model of at most 100 characters, not %2</source>
        <translation>%1 必须是 &quot;custom&quot;、&quot;auto&quot; 或不超过 100 个字符的录像机型号，而不是 %2</translation>
    </message>
    <message>
        <source>%1 must be a recorder&apos;s number from %2 to %3, or null for none, not %4</source>
        <translation>%1 必须是 %2 到 %3 之间的录像机编号，或 null 表示不固定，而不是 %4</translation>
    </message>
    <message>
        <source>%1 is %2 characters long; it may have at most %3</source>
        <translation>%1 长 %2 个字符；最多允许 %3 个</translation>
    </message>
    <message>
        <source>%1 must be a list of at most %2 variants, not %3</source>
        <translation>%1 必须是最多含 %2 个备选方案的列表，而不是 %3</translation>
    </message>
    <message>
        <source>%1 must be a list of group numbers or names, not %2</source>
        <translation>%1 必须是分组编号或名称的列表，而不是 %2</translation>
    </message>
    <message>
        <source>%1 must be a list of changes ({&quot;key&quot;: ..., &quot;value&quot;: ...}), not %2</source>
        <translation>%1 必须是改动的列表（{&quot;key&quot;: ..., &quot;value&quot;: ...}），而不是 %2</translation>
    </message>
    <message>
        <source>%1 must be a PoE class from 0 to 8, &quot;none&quot;, or null for the class of the group&apos;s type, not %2</source>
        <translation>%1 必须是 0 到 8 的 PoE 等级、&quot;none&quot;，或 null 表示使用该组类型的等级，而不是 %2</translation>
    </message>
    <message>
        <source>%1 must be a draw in W above 0, up to %2, or null for none, not %3</source>
        <translation>%1 必须是大于 0 且不超过 %2 的功耗 (W)，或 null 表示无，而不是 %3</translation>
    </message>
    <message>
        <source>%1 must be &quot;none&quot;, &quot;auto&quot; or a switch model of at most %2 characters, not %3</source>
        <translation>%1 必须是 &quot;none&quot;、&quot;auto&quot; 或不超过 %2 个字符的交换机型号，而不是 %3</translation>
    </message>
    <message>
        <source>%1 must be a number from 0 to %2 with at most two decimals, not %3</source>
        <translation>%1 必须是 0 到 %2 之间、最多两位小数的数，而不是 %3</translation>
    </message>
    <message>
        <source>%1 must be a currency code of three capital letters, such as &quot;EUR&quot;, or null, not %2</source>
        <translation>%1 必须是由三个大写字母组成的货币代码（例如 &quot;EUR&quot;）或 null，而不是 %2</translation>
    </message>
    <message>
        <source>%1 must be a list of at most %2 prices, not %3</source>
        <translation>%1 必须是最多含 %2 个价格的列表，而不是 %3</translation>
    </message>
    <message>
        <source>%1 must not be empty</source>
        <translation>%1 不能为空</translation>
    </message>
    <message>
        <source>%1: the %2 &quot;%3&quot; has a price already</source>
        <translation>%1：%2“%3”已有价格</translation>
    </message>
    <message>
        <source>%1 must be a list of at most %2 lines, not %3</source>
        <translation>%1 必须是最多含 %2 个条目的列表，而不是 %3</translation>
    </message>
    <message>
        <source>%1 must be a group number from 1 to %2 or a group name, not %3</source>
        <translation>%1 必须是 1 到 %2 之间的分组编号或分组名称，而不是 %3</translation>
    </message>
    <message>
        <source>%1: another variant is named &quot;%2&quot;</source>
        <translation>%1：已有另一个备选方案名为“%2”</translation>
    </message>
</context>
<context>
    <name>engine::Power</name>
    <message>
        <source>Group %1 (%2): PoE class %3 is more than the ports of %4 give (class %5).</source>
        <translation>分组 %1（%2）：PoE 等级 %3 超出了 %4 的端口所能提供的等级（等级 %5）。</translation>
    </message>
    <message>
        <source>Group %1 (%2): one camera takes %3 W, more than %4 has to give after the headroom (%5 W).</source>
        <translation>分组 %1（%2）：一台摄像机需要 %3 W，超过 %4 扣除余量后可提供的功率（%5 W）。</translation>
    </message>
    <message>
        <source>The switch model &quot;%1&quot; is not in the equipment catalogue.</source>
        <translation>设备目录中没有交换机型号“%1”。</translation>
    </message>
    <message>
        <source>The equipment catalogue has no PoE switch.</source>
        <translation>设备目录中没有 PoE 交换机。</translation>
    </message>
    <message>
        <source>The cameras would need more than a million switches.</source>
        <translation>这些摄像机将需要超过一百万台交换机。</translation>
    </message>
    <message>
        <source>Group %1 (%2): %3 of its %4 recorded cameras get no power: the PoE ports of %5 (%6 ports, %7 W after the headroom) cannot take them, and no PoE switch is planned.</source>
        <translation>分组 %1（%2）：所录制的 %4 台摄像机中有 %3 台无法供电：%5 的 PoE 端口（%6 个端口，扣除余量后 %7 W）带不动它们，且未规划 PoE 交换机。</translation>
    </message>
</context>
<context>
    <name>engine::Quote</name>
    <message>
        <source>Disk %1 TB</source>
        <translation>硬盘 %1 TB</translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>Hot spare %1 TB</source>
        <translation>热备盘 %1 TB</translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>Recorder (as set in the storage system)</source>
        <translation>录像机（按存储系统设置）</translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>Recorder %1</source>
        <translation>录像机 %1</translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>Switch %1</source>
        <translation>交换机 %1</translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>the column appears twice in the header (columns %1 and %2)</source>
        <translation>该列在表头中出现了两次（第 %1 列和第 %2 列）</translation>
    </message>
    <message>
        <source>the header has no such column; the first row names the columns: item,model,unit_price</source>
        <translation>表头中没有此列；第一行应列出各列：item,model,unit_price</translation>
    </message>
    <message>
        <source>the row has more fields than the header has columns (%1); a comma inside a value needs quotes</source>
        <translation>该行的字段多于表头的列数（%1）；值中含逗号时需要加引号</translation>
    </message>
    <message>
        <source>unknown item &apos;%1&apos;; use recorder, disk, switch or other</source>
        <translation>未知类别“%1”；请使用 recorder、disk、switch 或 other</translation>
    </message>
    <message>
        <source>every price needs a model (a disk: its size in TB)</source>
        <translation>每个价格都需要型号（硬盘则为其容量，以 TB 计）</translation>
    </message>
    <message>
        <source>the name is %1 characters long; use at most %2</source>
        <translation>名称长 %1 个字符；最多 %2 个</translation>
    </message>
    <message>
        <source>the name holds a control character</source>
        <translation>名称中含有控制字符</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a disk size; give the size in TB as a whole number from %2 to %3</source>
        <translation>“%1”不是硬盘容量；请以 TB 为单位填写 %2 到 %3 之间的整数</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a price; give a number from 0 to %2 with at most two decimals, such as 180 or 49.90</source>
        <translation>“%1”不是价格；请填写 0 到 %2 之间、最多两位小数的数，例如 180 或 49.90</translation>
    </message>
    <message>
        <source>the %1 &apos;%2&apos; has a price already</source>
        <translation>%1“%2”已有价格</translation>
    </message>
    <message>
        <source>the file is larger than %1 MiB and is not read; a price list is far smaller</source>
        <translation>文件大于 %1 MiB，未读取；价格表远小于此</translation>
    </message>
    <message>
        <source>the text is not valid UTF-8; save the list as &quot;CSV UTF-8&quot;</source>
        <translation>文本不是有效的 UTF-8；请将清单另存为“CSV UTF-8”</translation>
    </message>
    <message>
        <source>a quote is never closed, or text follows a closing quote; a quote inside a quoted value is written twice (&quot;&quot;)</source>
        <translation>引号未闭合，或闭合引号后还有文字；带引号的值中的引号要写两次（&quot;&quot;）</translation>
    </message>
    <message>
        <source>the list has more than %1 prices</source>
        <translation>列表中的价格超过 %1 个</translation>
    </message>
    <message>
        <source>the file is empty; a price list starts with the header row item,model,unit_price</source>
        <translation>文件为空；价格表以表头行 item,model,unit_price 开始</translation>
    </message>
    <message>
        <source>%1: cannot be written: %2</source>
        <translation>%1：无法写入：%2</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>这是一个文件夹</translation>
    </message>
</context>
<context>
    <name>engine::ReadError</name>
    <message>
        <source>column &apos;%1&apos;: </source>
        <translation>列“%1”： </translation>
        <extra-kind>part</extra-kind>
    </message>
</context>
<context>
    <name>engine::Recording</name>
    <message>
        <source>A recorder has %1 to %2 disk bays.</source>
        <translation>录像机的硬盘位数为 %1 到 %2 个。</translation>
    </message>
    <message>
        <source>A disk holds %1 to %2 TB.</source>
        <translation>单块磁盘容量为 %1 到 %2 TB。</translation>
    </message>
    <message>
        <source>A recorder takes in %1 to %2 Mbps.</source>
        <translation>录像机的接入带宽为 %1 到 %2 Mbps。</translation>
    </message>
    <message>
        <source>The hot spares leave no disk for recordings.</source>
        <translation>热备盘之外没有可用于录像的磁盘。</translation>
    </message>
    <message>
        <source>RAID 1 needs an even number of disks, at least two, besides the hot spares.</source>
        <translation>除热备盘外，RAID 1 需要偶数块磁盘，至少两块。</translation>
    </message>
    <message>
        <source>RAID 10 needs an even number of disks, at least four, besides the hot spares.</source>
        <translation>除热备盘外，RAID 10 需要偶数块磁盘，至少四块。</translation>
    </message>
    <message>
        <source>RAID 5 needs at least three disks besides the hot spares.</source>
        <translation>除热备盘外，RAID 5 至少需要三块磁盘。</translation>
    </message>
    <message>
        <source>RAID 6 needs at least four disks besides the hot spares.</source>
        <translation>除热备盘外，RAID 6 至少需要四块磁盘。</translation>
    </message>
    <message>
        <source>The site needs more than a million recorders.</source>
        <translation>该场地需要超过一百万台录像机。</translation>
    </message>
    <message>
        <source>A recorder needs at least one disk bay.</source>
        <translation>录像机至少需要一个盘位。</translation>
    </message>
    <message>
        <source>The disk size must be at least 1 TB.</source>
        <translation>单盘容量至少为 1 TB。</translation>
    </message>
    <message>
        <source>A recorder&apos;s incoming bandwidth must be at least 1 Mbps.</source>
        <translation>录像机接入带宽至少为 1 Mbps。</translation>
    </message>
    <message>
        <source>The recorder model is not in the equipment catalogue.</source>
        <translation>设备目录中没有该录像机型号。</translation>
    </message>
    <message>
        <source>The recorder model does not offer this RAID level.</source>
        <translation>该录像机型号不支持此 RAID 级别。</translation>
    </message>
    <message>
        <source>The disk is larger than the recorder model takes.</source>
        <translation>磁盘大于该录像机型号支持的容量。</translation>
    </message>
    <message>
        <source>No recorder in the equipment catalogue takes these groups.</source>
        <translation>设备目录中没有录像机能容纳这些分组。</translation>
    </message>
    <message>
        <source>One channel of a group is more than a recorder takes.</source>
        <translation>某个分组的一个通道超过了一台录像机的能力。</translation>
    </message>
    <message>
        <source>The bandwidth reserve is %1 to %2 percent.</source>
        <translation>带宽预留为 %1 到 %2 百分比。</translation>
    </message>
</context>
<context>
    <name>engine::SceneImport</name>
    <message>
        <source>%1: cannot be written: %2</source>
        <translation>%1：无法写入：%2</translation>
    </message>
</context>
<context>
    <name>engine::Variants</name>
    <message>
        <source>%1 must be a whole number from %2 to %3, not &quot;%4&quot;</source>
        <translation>%1 必须是 %2 到 %3 之间的整数，而不是“%4”</translation>
    </message>
    <message>
        <source>%1 must name a choice of the tables, not &quot;%2&quot;</source>
        <translation>%1 必须是码率表中的可选项，而不是“%2”</translation>
    </message>
    <message>
        <source>%1 must be low, medium or high, not &quot;%2&quot;</source>
        <translation>%1 必须是 low、medium 或 high，而不是“%2”</translation>
    </message>
    <message>
        <source>%1 must be continuous or event, not &quot;%2&quot;</source>
        <translation>%1 必须是 continuous 或 event，而不是“%2”</translation>
    </message>
    <message>
        <source>%1 must be none, 1, 5, 6 or 10, not &quot;%2&quot;</source>
        <translation>%1 必须是 none、1、5、6 或 10，而不是“%2”</translation>
    </message>
    <message>
        <source>%1 must be custom, auto or a recorder model, not &quot;%2&quot;</source>
        <translation>%1 必须是 custom、auto 或录像机型号，而不是“%2”</translation>
    </message>
    <message>
        <source>a variant needs a name</source>
        <translation>备选方案需要名称</translation>
    </message>
    <message>
        <source>the variant name &quot;%1&quot; must have 1 to %2 characters, no colon and no spaces at its ends</source>
        <translation>备选方案名称“%1”必须为 1 到 %2 个字符，不含冒号，且首尾不能有空格</translation>
    </message>
    <message>
        <source>&quot;Plan&quot; names the plan itself; name the variant otherwise</source>
        <translation>“Plan”指代方案本身；请给备选方案另取名称</translation>
    </message>
    <message>
        <source>the variant &quot;%1&quot; changes nothing</source>
        <translation>备选方案“%1”没有任何改动</translation>
    </message>
    <message>
        <source>the variant &quot;%1&quot; changes %2 twice</source>
        <translation>备选方案“%1”对 %2 改动了两次</translation>
    </message>
    <message>
        <source>a group is chosen by its number or its name, not &quot;%1&quot;</source>
        <translation>分组应按编号或名称选择，而不是“%1”</translation>
    </message>
    <message>
        <source>no group is numbered or named &quot;%1&quot;</source>
        <translation>没有编号或名称为“%1”的分组</translation>
    </message>
    <message>
        <source>Group %1: its rate comes from the scene &quot;%2&quot;; the picture is not changed</source>
        <translation>分组 %1：其码率取自场景“%2”；画面参数不作改动</translation>
    </message>
    <message>
        <source>Group %1: the tables have no encoding &quot;%2&quot;</source>
        <translation>分组 %1：码率表中没有编码“%2”</translation>
    </message>
    <message>
        <source>Group %1: the %2 tables have no resolution &quot;%3&quot;</source>
        <translation>分组 %1：%2 码率表中没有分辨率“%3”</translation>
    </message>
    <message>
        <source>Group %1: %2 fps is not a frame rate of the standard</source>
        <translation>分组 %1：%2 fps 不是该制式的帧率</translation>
    </message>
    <message>
        <source>Group %1: the tables have no rate for %2 %3 at %4 fps</source>
        <translation>分组 %1：码率表中没有 %2 %3、%4 fps 的码率</translation>
    </message>
    <message>
        <source>encoding &quot;%1&quot; is in no bitrate table; the encodings are: %2</source>
        <translation>任何码率表中都没有编码“%1”；现有编码：%2</translation>
    </message>
    <message>
        <source>resolution &quot;%1&quot; is in no bitrate table; the resolutions are: %2</source>
        <translation>任何码率表中都没有分辨率“%1”；现有分辨率：%2</translation>
    </message>
</context>
<context>
    <name>engine::XmlNode</name>
    <message>
        <source>&lt;%1&gt; holds neither an &lt;NTSC&gt; nor a &lt;PAL&gt; list</source>
        <translation>&lt;%1&gt; 中既没有 &lt;NTSC&gt; 列表，也没有 &lt;PAL&gt; 列表</translation>
    </message>
    <message>
        <source>cannot be opened: %1</source>
        <translation>无法打开：%1</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>无法读取：%1</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>文件为空</translation>
    </message>
    <message>
        <source>the elements nest deeper than %1 levels</source>
        <translation>元素嵌套超过 %1 层</translation>
    </message>
    <message>
        <source>not valid XML (column %1): %2</source>
        <translation>不是有效的 XML（第 %1 列）：%2</translation>
    </message>
    <message>
        <source>the file holds no XML element</source>
        <translation>文件中没有 XML 元素</translation>
    </message>
    <message>
        <source>%1: cannot be written: %2</source>
        <translation>%1：无法写入：%2</translation>
    </message>
</context>
<context>
    <name>zodiz::BaseDialog</name>
    <message>
        <source>null content</source>
        <translation>无内容</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>zodiz::BaseTitle</name>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Velomar</source>
        <translation>Velomar</translation>
    </message>
</context>
<context>
    <name>zodiz::CDlgAbout</name>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
</context>
<context>
    <name>zodiz::DesktopOpener</name>
    <message>
        <source>No program to open PDF files was found. The user manual is here:</source>
        <translation>未找到打开 PDF 文件的程序。用户手册位于：</translation>
    </message>
    <message>
        <source>No program to show folders was found. The folder is here:</source>
        <translation>未找到显示文件夹的程序。文件夹位于：</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>复制路径</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>已复制</translation>
    </message>
    <message>
        <source>No program to open this file was found. The file is here:</source>
        <translation>未找到打开此文件的程序。文件位于：</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>在文件夹中显示</translation>
    </message>
</context>
<context>
    <name>zodiz::WindowTitle</name>
    <message>
        <source>Menu</source>
        <translation>菜单</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>还原</translation>
    </message>
    <message>
        <source>Velomar</source>
        <translation>Velomar</translation>
    </message>
    <message>
        <source>Plans, undo, language, the manual and the about card (F10)</source>
        <translation>方案、撤销、语言、用户手册和关于（F10）</translation>
    </message>
</context>
</TS>
