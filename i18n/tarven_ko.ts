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
</context>
</TS>
