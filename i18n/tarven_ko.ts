<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="en_US">
<context>
    <name>AgentPage</name>
    <message>
        <source>Open Settings</source>
        <translation>설정 열기</translation>
    </message>
</context>
<context>
    <name>AlbumPage</name>
    <message>
        <source>Album</source>
        <translation>앨범</translation>
    </message>
    <message>
        <source>Search recipes</source>
        <translation>레시피 검색</translation>
    </message>
    <message>
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>Loading the recipes…</source>
        <translation>레시피를 불러오는 중…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>The recipes could not be loaded. Connect to the internet and open Album again; once loaded, they stay on this computer.</source>
        <translation>레시피를 불러오지 못했습니다. 인터넷에 연결한 다음 앨범을 다시 여세요. 한 번 불러오면 이 컴퓨터에 남아 있습니다.</translation>
    </message>
    <message>
        <source>%1 recipes</source>
        <translation>레시피 %1개</translation>
    </message>
    <message>
        <source>No recipe matches.</source>
        <translation>일치하는 레시피가 없습니다.</translation>
    </message>
    <message>
        <source>Choose a recipe to see how to craft it.</source>
        <translation>레시피를 선택하면 만드는 방법을 볼 수 있습니다.</translation>
    </message>
    <message>
        <source>Crafting</source>
        <translation>제작</translation>
    </message>
    <message>
        <source>How to obtain</source>
        <translation>얻는 방법</translation>
    </message>
    <message>
        <source>No recipe information for this item.</source>
        <translation>이 아이템에 대한 레시피 정보가 없습니다.</translation>
    </message>
</context>
<context>
    <name>BrandModel</name>
    <message>
        <source>Not installed</source>
        <translation>설치되지 않음</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>최신 상태</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>업데이트 가능</translation>
    </message>
    <message>
        <source>Installed, version unclear</source>
        <translation>설치됨, 버전 불분명</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>사용할 수 없음</translation>
    </message>
</context>
<context>
    <name>LaunchService</name>
    <message>
        <source>The Minecraft Launcher is open. Choose your Fabric profile and press Play.</source>
        <translation>Minecraft Launcher가 열렸습니다. Fabric 프로필을 선택하고 플레이를 누르세요.</translation>
    </message>
    <message>
        <source>The Minecraft Launcher did not open. Start it yourself and choose your Fabric profile.</source>
        <translation>Minecraft Launcher가 열리지 않았습니다. 직접 실행한 다음 Fabric 프로필을 선택하세요.</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Pelmont</source>
        <translation>Pelmont</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>OptimizePage</name>
    <message>
        <source>Unmeasured</source>
        <translation>측정 안 됨</translation>
    </message>
    <message>
        <source>All done.</source>
        <translation>완료했습니다.</translation>
    </message>
    <message>
        <source>Permission was not given, so it did not run.</source>
        <translation>권한이 주어지지 않아 실행하지 않았습니다.</translation>
    </message>
    <message>
        <source>This does not work on this computer yet.</source>
        <translation>이 컴퓨터에서는 아직 작동하지 않습니다.</translation>
    </message>
    <message>
        <source>That did not work.</source>
        <translation>작업에 실패했습니다.</translation>
    </message>
    <message>
        <source>Moved %1 files to the Trash. Empty the Trash to get the space back.</source>
        <translation>파일 %1개를 휴지통으로 옮겼습니다. 휴지통을 비우면 공간이 다시 생깁니다.</translation>
    </message>
    <message>
        <source>Optimize</source>
        <translation>최적화</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>메모리</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>백그라운드</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>작업</translation>
    </message>
    <message>
        <source>Temporary files</source>
        <translation>임시 파일</translation>
    </message>
    <message>
        <source>Memory free right now</source>
        <translation>현재 사용 가능한 메모리</translation>
    </message>
    <message>
        <source>Memory (RAM) is the temporary desk space your computer uses while apps are open.</source>
        <translation>메모리(RAM)는 앱이 열려 있는 동안 컴퓨터가 쓰는 임시 작업 책상입니다.</translation>
    </message>
    <message>
        <source>Tidying up</source>
        <translation>정리하는 중</translation>
    </message>
    <message>
        <source>Tidy Up Memory</source>
        <translation>메모리 정리</translation>
    </message>
    <message>
        <source>Memory freed: %1</source>
        <translation>확보된 메모리: %1</translation>
    </message>
    <message>
        <source>Background processes are programs running quietly behind the scenes.</source>
        <translation>백그라운드 프로세스는 보이지 않는 곳에서 조용히 실행되는 프로그램입니다.</translation>
    </message>
    <message>
        <source>Pause Selected Apps</source>
        <translation>선택한 앱 일시 정지</translation>
    </message>
    <message>
        <source>Nothing is paused until you choose it. Everything resumes when Pelmont closes.</source>
        <translation>직접 선택하기 전에는 아무것도 일시 정지되지 않습니다. Pelmont를 닫으면 모두 다시 실행됩니다.</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>일시 정지됨</translation>
    </message>
    <message>
        <source>We cannot tell what this one does yet</source>
        <translation>이 프로그램이 무엇을 하는지 아직 알 수 없습니다</translation>
    </message>
    <message>
        <source>%1 and its helpers</source>
        <translation>%1 및 보조 프로세스</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>다시 시작</translation>
    </message>
    <message>
        <source>Your work</source>
        <translation>내 작업</translation>
    </message>
    <message>
        <source>Choose your work</source>
        <translation>작업을 선택하세요</translation>
    </message>
    <message>
        <source>Prioritised</source>
        <translation>우선 처리 중</translation>
    </message>
    <message>
        <source>Prioritise This Work</source>
        <translation>이 작업 우선 처리</translation>
    </message>
    <message>
        <source>CPU priority means telling your computer to focus on your main work first.</source>
        <translation>CPU 우선순위란 컴퓨터가 주 작업을 먼저 처리하도록 하는 것입니다.</translation>
    </message>
    <message>
        <source>Speed change</source>
        <translation>속도 변화</translation>
    </message>
    <message>
        <source>Frame rate change</source>
        <translation>프레임 속도 변화</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>확인하는 중</translation>
    </message>
    <message>
        <source>Cache is leftover temporary notes from apps that are no longer needed.</source>
        <translation>캐시는 앱이 남긴 더 이상 필요 없는 임시 메모입니다.</translation>
    </message>
    <message>
        <source>Only files unused for 7 days go to the Trash, so you can put them back. Your documents and saved work are never touched.</source>
        <translation>7일 동안 사용하지 않은 파일만 휴지통으로 옮기므로 다시 되돌릴 수 있습니다. 문서와 저장한 작업은 절대 건드리지 않습니다.</translation>
    </message>
    <message>
        <source>Unused for 7 days: %1</source>
        <translation>7일 동안 사용 안 함: %1</translation>
    </message>
    <message>
        <source>Clean Up Temporary Files</source>
        <translation>임시 파일 정리</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Discover</source>
        <translation>둘러보기</translation>
    </message>
    <message>
        <source>Arcade</source>
        <translation>Arcade</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>보관함</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>도구</translation>
    </message>
    <message>
        <source>Optimize</source>
        <translation>최적화</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>앨범</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>모델</translation>
    </message>
    <message>
        <source>Agent</source>
        <translation>에이전트</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>서버</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Pelmont</source>
        <translation>Pelmont</translation>
    </message>
</context>
</TS>
