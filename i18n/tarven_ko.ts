<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="en_US">
<context>
    <name>AgentPage</name>
    <message>
        <source>Open Settings</source>
        <translation>설정 열기</translation>
    </message>
    <message>
        <source>Pelmont Agent</source>
        <translation>Pelmont Agent</translation>
    </message>
    <message>
        <source>In development</source>
        <translation>개발 중</translation>
    </message>
    <message>
        <source>Pelmont Agent folder</source>
        <translation>Pelmont Agent 폴더</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>설정되지 않음</translation>
    </message>
    <message>
        <source>Pelmont Agent %1</source>
        <translation>Pelmont Agent 버전 %1</translation>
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
    <name>ArcadePage</name>
    <message>
        <source>Arcade</source>
        <translation>Arcade</translation>
    </message>
    <message>
        <source>Top Models</source>
        <translation>인기 모델</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>설치됨</translation>
    </message>
    <message>
        <source>Updates available</source>
        <translation>업데이트 가능</translation>
    </message>
    <message>
        <source>Nothing matches this filter.</source>
        <translation>이 필터에 맞는 항목이 없습니다.</translation>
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
    <name>BrandsPage</name>
    <message>
        <source>No Minecraft folder chosen</source>
        <translation>선택한 Minecraft 폴더 없음</translation>
    </message>
    <message>
        <source>Choose folder</source>
        <translation>폴더 선택</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>폴더 열기</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>Open Minecraft Launcher</source>
        <translation>Minecraft Launcher 열기</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>latest %1</source>
        <translation>최신 %1</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>설치</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Choose your Minecraft folder</source>
        <translation>Minecraft 폴더를 선택하세요</translation>
    </message>
</context>
<context>
    <name>ConsentDialog</name>
    <message>
        <source>Install this product?</source>
        <translation>이 제품을 설치할까요?</translation>
    </message>
    <message>
        <source>A mod by its own authors, not made by Pelmont Developer Program. Pelmont Store downloads it straight from Modrinth when you press Install, because its licence does not allow Pelmont Developer Program to host it. Client-side only.</source>
        <translation>원작자가 만든 모드로, Pelmont Developer Program이 만든 것이 아닙니다. 라이선스상 Pelmont Developer Program이 호스팅할 수 없어서, 설치를 누르면 Pelmont Store가 Modrinth에서 바로 내려받습니다. 클라이언트 전용입니다.</translation>
    </message>
    <message>
        <source>A product by its own authors, not made by Pelmont Developer Program.</source>
        <translation>원작자가 만든 제품으로, Pelmont Developer Program이 만든 것이 아닙니다.</translation>
    </message>
    <message>
        <source>Fabric API is also needed. If it is missing from your mods folder, Pelmont Store downloads it from Modrinth as well, and checks it before anything is installed.</source>
        <translation>Fabric API도 필요합니다. mods 폴더에 없으면 Pelmont Store가 Modrinth에서 함께 내려받고, 설치하기 전에 확인합니다.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
</context>
<context>
    <name>DiscoverPage</name>
    <message>
        <source>Discover</source>
        <translation>둘러보기</translation>
    </message>
    <message>
        <source>New release</source>
        <translation>새 릴리스</translation>
    </message>
    <message>
        <source>Featured</source>
        <translation>추천</translation>
    </message>
    <message>
        <source>Version %1 · %2</source>
        <translation>버전 %1 · %2</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>%1 products</source>
        <translation>제품 %1개</translation>
    </message>
    <message>
        <source>The product list has not loaded.</source>
        <translation>제품 목록을 불러오지 못했습니다.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>Nothing matches your search.</source>
        <translation>검색과 일치하는 항목이 없습니다.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>버전 %1</translation>
    </message>
    <message>
        <source>Archived</source>
        <translation>보관됨</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>설치됨</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>자세히</translation>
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
    <name>LibraryPage</name>
    <message>
        <source>No folder yet</source>
        <translation>아직 폴더 없음</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <source>Nothing installed</source>
        <translation>설치된 항목 없음</translation>
    </message>
    <message>
        <source>%1 installed</source>
        <translation>%1개 설치됨</translation>
    </message>
    <message>
        <source>Choose your Minecraft folder on the Models page.</source>
        <translation>모델 페이지에서 Minecraft 폴더를 선택하세요.</translation>
    </message>
    <message>
        <source>Open Minecraft Launcher</source>
        <translation>Minecraft Launcher 열기</translation>
    </message>
    <message>
        <source>Installed %1</source>
        <translation>설치됨: %1</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>설치됨</translation>
    </message>
    <message>
        <source>Nothing installed yet. Get a product from Discover.</source>
        <translation>아직 설치된 항목이 없습니다. 둘러보기에서 제품을 받으세요.</translation>
    </message>
    <message>
        <source>The product list has not loaded.</source>
        <translation>제품 목록이 로드되지 않았습니다.</translation>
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
    <name>ProductPage</name>
    <message>
        <source>Bold looks and fresh features for every world.</source>
        <translation>모든 월드에 대담한 모습과 새로운 기능을.</translation>
    </message>
    <message>
        <source>Light and quick, made for everyday play.</source>
        <translation>가볍고 빠르게, 매일의 플레이를 위해.</translation>
    </message>
    <message>
        <source>Built for servers, just as at home in single player.</source>
        <translation>서버를 위해 만들었지만 싱글플레이에서도 잘 어울립니다.</translation>
    </message>
    <message>
        <source>A client-side mod by its own authors, installed in one step.</source>
        <translation>원작자가 만든 클라이언트 전용 모드를 한 번에 설치합니다.</translation>
    </message>
    <message>
        <source>Find it on its own website.</source>
        <translation>공식 웹사이트에서 만나 보세요.</translation>
    </message>
    <message>
        <source>A whole pack, kept up to date in one step.</source>
        <translation>팩 전체를 한 번에 최신 상태로 유지합니다.</translation>
    </message>
    <message>
        <source>Not published</source>
        <translation>게시되지 않음</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1MB</translation>
    </message>
    <message>
        <source>Version %1 · %2</source>
        <translation>버전 %1 · %2</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>버전</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Minecraft</source>
        <translation>Minecraft</translation>
    </message>
    <message>
        <source>Not stated</source>
        <translation>명시되지 않음</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>웹사이트</translation>
    </message>
    <message>
        <source>What&apos;s new</source>
        <translation>새로운 기능</translation>
    </message>
    <message>
        <source>Version history</source>
        <translation>버전 기록</translation>
    </message>
    <message>
        <source>This product is archived and cannot be installed.</source>
        <translation>이 제품은 보관되어 설치할 수 없습니다.</translation>
    </message>
    <message>
        <source>This product is not installed from here.</source>
        <translation>이 제품은 여기에서 설치하지 않습니다.</translation>
    </message>
    <message>
        <source>Choose a Minecraft folder on the Models page first.</source>
        <translation>먼저 모델 페이지에서 Minecraft 폴더를 선택하세요.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>받기</translation>
    </message>
    <message>
        <source>Open website</source>
        <translation>웹사이트 열기</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>New creatures for your worlds, spawning where you choose.</source>
        <translation>월드에 새로운 생물을 더하고, 나타날 곳은 직접 정하세요.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Pelmont Agent is not running.</source>
        <translation>Pelmont Agent가 실행 중이 아닙니다.</translation>
    </message>
    <message>
        <source>Pelmont Agent is not set up in this folder.</source>
        <translation>이 폴더에는 Pelmont Agent가 설정되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>Pelmont Agent refused the connection. Check the Pelmont Agent folder.</source>
        <translation>Pelmont Agent가 연결을 거부했습니다. Pelmont Agent 폴더를 확인하세요.</translation>
    </message>
    <message>
        <source>Pelmont Agent is busy. Try again in a moment.</source>
        <translation>Pelmont Agent가 사용 중입니다. 잠시 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Pelmont Agent is locked by another action.</source>
        <translation>다른 작업 때문에 Pelmont Agent가 잠겨 있습니다.</translation>
    </message>
    <message>
        <source>The action was not confirmed.</source>
        <translation>작업이 확인되지 않았습니다.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>중지되었습니다.</translation>
    </message>
    <message>
        <source>Another program holds Pelmont Agent&apos;s port, so Pelmont sent it nothing.</source>
        <translation>다른 프로그램이 Pelmont Agent의 포트를 사용하고 있어 Pelmont가 아무것도 보내지 않았습니다.</translation>
    </message>
    <message>
        <source>The file tarven-agent.json in this folder is a link or belongs to another user, so Pelmont did not read it.</source>
        <translation>이 폴더의 tarven-agent.json 파일은 링크이거나 다른 사용자의 파일이어서 Pelmont가 읽지 않았습니다.</translation>
    </message>
    <message>
        <source>Pelmont Agent answered in a way Pelmont does not understand.</source>
        <translation>Pelmont Agent가 Pelmont이 이해할 수 없는 방식으로 응답했습니다.</translation>
    </message>
    <message>
        <source>Downloading Fabric API</source>
        <translation>Fabric API 다운로드 중</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>%1 다운로드 중</translation>
    </message>
    <message>
        <source>Checking the files</source>
        <translation>파일 확인 중</translation>
    </message>
    <message>
        <source>Unpacking</source>
        <translation>압축 해제 중</translation>
    </message>
    <message>
        <source>Installing %1</source>
        <translation>%1 설치 중</translation>
    </message>
    <message>
        <source>Backing up your pack</source>
        <translation>팩을 백업하는 중</translation>
    </message>
    <message>
        <source>Applying the update</source>
        <translation>업데이트 적용 중</translation>
    </message>
    <message>
        <source>Finishing</source>
        <translation>마무리하는 중</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>작업 중</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Tarven.Core %1</source>
        <translation>Tarven.Core %1</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>모양</translation>
    </message>
    <message>
        <source>Follows this computer</source>
        <translation>이 컴퓨터 설정 따르기</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>어둡게</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>밝게</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Automatic updates</source>
        <translation>자동 업데이트</translation>
    </message>
    <message>
        <source>Saved for the Store. Pelmont does not install updates by itself yet.</source>
        <translation>스토어용으로 저장됩니다. Pelmont는 아직 업데이트를 스스로 설치하지 않습니다.</translation>
    </message>
    <message>
        <source>Pelmont Agent folder</source>
        <translation>Pelmont Agent 폴더</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>설정되지 않음</translation>
    </message>
    <message>
        <source>Choose folder</source>
        <translation>폴더 선택</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>진단</translation>
    </message>
    <message>
        <source>Save diagnostics report</source>
        <translation>진단 보고서 저장</translation>
    </message>
    <message>
        <source>A text file on this computer. It holds no tokens and no keys. Nothing is sent anywhere.</source>
        <translation>이 컴퓨터에 저장되는 텍스트 파일입니다. 토큰이나 키는 들어 있지 않습니다. 아무 데도 전송되지 않습니다.</translation>
    </message>
    <message>
        <source>Product list address</source>
        <translation>제품 목록 주소</translation>
    </message>
    <message>
        <source>Latest pack %1</source>
        <translation>최신 팩 %1</translation>
    </message>
    <message>
        <source>Unknown until the product list loads</source>
        <translation>제품 목록을 불러올 때까지 알 수 없음</translation>
    </message>
    <message>
        <source>Choose the Pelmont Agent folder</source>
        <translation>Pelmont Agent 폴더 선택</translation>
    </message>
    <message>
        <source>Save the diagnostics report</source>
        <translation>진단 보고서 저장</translation>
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
<context>
    <name>StudioPage</name>
    <message>
        <source>Running</source>
        <translation>실행 중</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>시작 중</translation>
    </message>
    <message>
        <source>Updating</source>
        <translation>업데이트 중</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>중지됨</translation>
    </message>
    <message>
        <source>Stopping</source>
        <translation>중지 중</translation>
    </message>
    <message>
        <source>Crashed</source>
        <translation>비정상 종료됨</translation>
    </message>
    <message>
        <source>Running outside Pelmont Agent</source>
        <translation>Pelmont Agent 외부에서 실행 중</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <source>Agent not running</source>
        <translation>에이전트가 실행 중이 아님</translation>
    </message>
    <message>
        <source>%1 online</source>
        <translation>%1명 접속 중</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>다시 시작</translation>
    </message>
    <message>
        <source>Back up now</source>
        <translation>지금 백업</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>백업</translation>
    </message>
    <message>
        <source>Last backup %1</source>
        <translation>마지막 백업 %1</translation>
    </message>
    <message>
        <source>No backup yet</source>
        <translation>아직 백업이 없습니다</translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>복원…</translation>
    </message>
    <message>
        <source>Restore this backup?</source>
        <translation>이 백업을 복원할까요?</translation>
    </message>
    <message>
        <source>The server will stop. A fresh backup is taken first. The world is replaced by the one from %1.</source>
        <translation>서버가 중지됩니다. 먼저 새 백업을 만듭니다. 월드가 %1 시점의 월드로 바뀝니다.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>복원</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>활동</translation>
    </message>
    <message>
        <source>Nothing has happened yet.</source>
        <translation>아직 아무 일도 없습니다.</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>로그</translation>
    </message>
    <message>
        <source>No lines yet.</source>
        <translation>아직 로그가 없습니다.</translation>
    </message>
</context>
<context>
    <name>ToolsPage</name>
    <message>
        <source>Tools</source>
        <translation>도구</translation>
    </message>
    <message>
        <source>In development</source>
        <translation>개발 중</translation>
    </message>
    <message>
        <source>Rendering performance for Minecraft</source>
        <translation>Minecraft 렌더링 성능 향상</translation>
    </message>
    <message>
        <source>Shader pack support</source>
        <translation>셰이더 팩 지원</translation>
    </message>
    <message>
        <source>Shader packs</source>
        <translation>셰이더 팩</translation>
    </message>
    <message>
        <source>Lighting packs for Minecraft</source>
        <translation>Minecraft용 조명 팩</translation>
    </message>
</context>
<context>
    <name>UpdatesPage</name>
    <message>
        <source>No folder yet</source>
        <translation>아직 폴더 없음</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>최신 상태</translation>
    </message>
    <message>
        <source>%1 to update</source>
        <translation>업데이트 %1개</translation>
    </message>
    <message>
        <source>Checks the published versions against your Minecraft folder.</source>
        <translation>게시된 버전을 Minecraft 폴더와 비교합니다.</translation>
    </message>
    <message>
        <source>Update all</source>
        <translation>모두 업데이트</translation>
    </message>
    <message>
        <source>Check again</source>
        <translation>다시 확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Choose your Minecraft folder on the Models page to see updates.</source>
        <translation>업데이트를 보려면 모델 페이지에서 Minecraft 폴더를 선택하세요.</translation>
    </message>
    <message>
        <source>The product list has not loaded.</source>
        <translation>제품 목록이 로드되지 않았습니다.</translation>
    </message>
    <message>
        <source>Everything is up to date.</source>
        <translation>모두 최신 상태입니다.</translation>
    </message>
</context>
<context>
    <name>tarven::qt::StoreBridge</name>
    <message>
        <source>Saving</source>
        <translation>저장 중</translation>
    </message>
    <message>
        <source>The choice could not be saved on this computer.</source>
        <translation>이 컴퓨터에 선택 사항을 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>No file was chosen.</source>
        <translation>선택한 파일이 없습니다.</translation>
    </message>
    <message>
        <source>Report saved on this computer.</source>
        <translation>이 컴퓨터에 보고서를 저장했습니다.</translation>
    </message>
    <message>
        <source>The report could not be saved to that file.</source>
        <translation>해당 파일에 보고서를 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>Top Models</source>
        <translation>인기 모델</translation>
    </message>
    <message>
        <source>Coming soon</source>
        <translation>출시 예정</translation>
    </message>
    <message>
        <source>Archived</source>
        <translation>보관됨</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>받기</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>설치됨</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>웹사이트</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>시작하는 중</translation>
    </message>
    <message>
        <source>Choose the Pelmont Agent folder in Settings first.</source>
        <translation>먼저 설정에서 Pelmont Agent 폴더를 선택하세요.</translation>
    </message>
    <message>
        <source>Sending to Pelmont Agent</source>
        <translation>Pelmont Agent에 보내는 중</translation>
    </message>
    <message>
        <source>The action was not confirmed.</source>
        <translation>작업이 확인되지 않았습니다.</translation>
    </message>
    <message>
        <source>No backup is chosen.</source>
        <translation>선택한 백업이 없습니다.</translation>
    </message>
    <message>
        <source>Another task is running. Try again when it finishes.</source>
        <translation>다른 작업이 실행 중입니다. 작업이 끝나면 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Restoring the backup</source>
        <translation>백업을 복원하는 중</translation>
    </message>
    <message>
        <source>Installing %1</source>
        <translation>%1 설치 중</translation>
    </message>
    <message>
        <source>Nothing installed to update for %1.</source>
        <translation>%1에 업데이트할 설치 항목이 없습니다.</translation>
    </message>
    <message>
        <source>Updating %1</source>
        <translation>%1 업데이트 중</translation>
    </message>
    <message>
        <source>Everything is up to date.</source>
        <translation>모두 최신 상태입니다.</translation>
    </message>
    <message>
        <source>Cancelling</source>
        <translation>취소하는 중</translation>
    </message>
    <message>
        <source>Wait for the current task to finish.</source>
        <translation>현재 작업이 끝날 때까지 기다리세요.</translation>
    </message>
    <message>
        <source>Choose your Minecraft folder first.</source>
        <translation>먼저 Minecraft 폴더를 선택하세요.</translation>
    </message>
    <message>
        <source>Install a product first. The launcher opens after that.</source>
        <translation>먼저 제품을 설치하세요. 그다음에 런처가 열립니다.</translation>
    </message>
    <message>
        <source>Latest pack %1</source>
        <translation>최신 팩 %1</translation>
    </message>
    <message>
        <source>No folder yet</source>
        <translation>아직 폴더 없음</translation>
    </message>
    <message>
        <source>Choose your Minecraft folder to begin.</source>
        <translation>시작하려면 Minecraft 폴더를 선택하세요.</translation>
    </message>
    <message>
        <source>Nothing to show</source>
        <translation>표시할 항목 없음</translation>
    </message>
    <message>
        <source>The product list has not loaded.</source>
        <translation>제품 목록을 불러오지 못했습니다.</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>최신 상태</translation>
    </message>
    <message>
        <source>%1 to update</source>
        <translation>업데이트 %1개</translation>
    </message>
    <message>
        <source>Reading settings</source>
        <translation>설정을 읽는 중</translation>
    </message>
    <message>
        <source>Reading the product list</source>
        <translation>제품 목록을 읽는 중</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>업데이트 확인 중</translation>
    </message>
    <message>
        <source>No product list address is set.</source>
        <translation>제품 목록 주소가 설정되지 않았습니다.</translation>
    </message>
    <message>
        <source>Reading the folder</source>
        <translation>폴더를 읽는 중</translation>
    </message>
    <message>
        <source>Finding Minecraft</source>
        <translation>Minecraft 찾는 중</translation>
    </message>
    <message>
        <source>That product is no longer available from Pelmont Store.</source>
        <translation>해당 제품은 더 이상 Pelmont Store에서 제공되지 않습니다.</translation>
    </message>
</context>
<context>
    <name>tarven::qt::StoreWorker</name>
    <message>
        <source>The launcher configuration could not be read</source>
        <translation>런처 구성을 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>Tarven.Core is not running</source>
        <translation>Tarven.Core가 실행 중이 아닙니다</translation>
    </message>
    <message>
        <source>This setting is not kept in the launcher configuration.</source>
        <translation>이 설정은 런처 구성에 저장되지 않습니다.</translation>
    </message>
    <message>
        <source>The launcher configuration could not be saved</source>
        <translation>런처 구성을 저장할 수 없습니다</translation>
    </message>
    <message>
        <source>The launcher configuration could not be read; it was kept as %1.</source>
        <translation>런처 구성을 읽을 수 없어 %1(으)로 보관했습니다.</translation>
    </message>
    <message>
        <source>The install ended without a result.</source>
        <translation>설치가 결과 없이 끝났습니다.</translation>
    </message>
    <message>
        <source>Load the product list before installing.</source>
        <translation>설치하기 전에 제품 목록을 불러오세요.</translation>
    </message>
    <message>
        <source>Choose a Minecraft folder first.</source>
        <translation>먼저 Minecraft 폴더를 하나 선택하세요.</translation>
    </message>
    <message>
        <source>This product name from the product list cannot be used: %1</source>
        <translation>제품 목록의 이 제품 이름은 사용할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>The install could not start</source>
        <translation>설치를 시작할 수 없습니다</translation>
    </message>
    <message>
        <source>The install ended without a message.</source>
        <translation>설치가 메시지 없이 끝났습니다.</translation>
    </message>
    <message>
        <source>The product list could not be used</source>
        <translation>제품 목록을 사용할 수 없습니다</translation>
    </message>
    <message>
        <source>The product list request could not start</source>
        <translation>제품 목록 요청을 시작할 수 없습니다</translation>
    </message>
    <message>
        <source>The product list file cannot be opened: %1</source>
        <translation>제품 목록 파일을 열 수 없습니다: %1</translation>
    </message>
    <message>
        <source>The product list file is too large: %1</source>
        <translation>제품 목록 파일이 너무 큽니다: %1</translation>
    </message>
    <message>
        <source>This product cannot be checked</source>
        <translation>이 제품을 확인할 수 없습니다</translation>
    </message>
    <message>
        <source>No product list: release notes are not shown.</source>
        <translation>제품 목록이 없어 릴리스 노트를 표시하지 않습니다.</translation>
    </message>
    <message>
        <source>No release notes for %1.</source>
        <translation>%1의 릴리스 노트가 없습니다.</translation>
    </message>
</context>
<context>
    <name>tarven::qt::TarvenHost</name>
    <message>
        <source>Tarven.Core could not start</source>
        <translation>Tarven.Core를 시작할 수 없습니다</translation>
    </message>
</context>
</TS>
