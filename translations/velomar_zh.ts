<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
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
        <source>Update Scence</source>
        <translation>更新场景</translation>
    </message>
    <message>
        <source>v3.0.0.1build</source>
        <translation>v3.0.0.1，构建 </translation>
    </message>
    <message>
        <source>20170210003</source>
        <translation>20170210003</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>No user manual found.</source>
        <translation>未找到用户手册。</translation>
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
    <name>DataCalculatorPage</name>
    <message>
        <source>Day(s)</source>
        <translation>天</translation>
    </message>
    <message>
        <source>Week(s)</source>
        <translation>周</translation>
    </message>
    <message>
        <source>Month(s)</source>
        <translation>个月</translation>
    </message>
    <message>
        <source> Day(s)</source>
        <translation> 天</translation>
    </message>
    <message>
        <source> Week(s)</source>
        <translation> 周</translation>
    </message>
    <message>
        <source> Month(s)</source>
        <translation> 个月</translation>
    </message>
    <message>
        <source>Months(s)</source>
        <translation>个月</translation>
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
    </message>
    <message>
        <source>Medium: scenarios with medium details, medium movements, e.g. reception, schoolyard parking lot.</source>
        <translation>中：细节和运动适中的场景，如前台、校园停车场。</translation>
    </message>
    <message>
        <source>High: scenarios with lots of details, lots of movements, or low light, e.g. station, intersection, square.</source>
        <translation>高：细节多、运动多或光线较暗的场景，如车站、路口、广场。</translation>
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
    <name>NM_Velomar::DeviceItemWidget</name>
    <message>
        <source>Counts : %1</source>
        <translation>通道数：%1</translation>
    </message>
    <message>
        <source>Fixted Rate : %1 kbps</source>
        <translation>定码率：%1 kbps</translation>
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
</context>
<context>
    <name>NM_Velomar::WarningDialog</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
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
        <source>Restart</source>
        <translation>重启</translation>
    </message>
    <message>
        <source>The language could not be saved to %1.</source>
        <translation>无法将语言设置保存到 %1。</translation>
    </message>
    <message>
        <source>Velomar needs to restart to switch to %1. The devices in the list will not be kept: export them first if you need them. Restart now?</source>
        <translation>Velomar 将重启并切换为%1。列表中的设备不会保留，如有需要请先导出。现在重启吗？</translation>
    </message>
    <message>
        <source>Velomar needs to restart to switch to %1. Restart now?</source>
        <translation>Velomar 将重启并切换为%1。现在重启吗？</translation>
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
        <source>Velomar could not be restarted. Start it again to use the new language.</source>
        <translation>Velomar 无法重启。请重新启动程序以使用新语言。</translation>
    </message>
</context>
<context>
    <name>engine::ReadError</name>
    <message>
        <source>column &apos;%1&apos;: </source>
        <translation>列“%1”： </translation>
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
</context>
<context>
    <name>zodiz::CDlgAbout</name>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source> v2.0.0.3</source>
        <translation> v2.0.0.3</translation>
    </message>
    <message>
        <source> Build</source>
        <translation> Build</translation>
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
</context>
</TS>
