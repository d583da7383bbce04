<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en_US">
<context>
    <name>AgentPage</name>
    <message>
        <source>Open Settings</source>
        <translation>Abrir configurações</translation>
    </message>
    <message>
        <source>Pelmont Agent</source>
        <translation>Pelmont Agent</translation>
    </message>
    <message>
        <source>In development</source>
        <translation>Em desenvolvimento</translation>
    </message>
    <message>
        <source>Pelmont Agent folder</source>
        <translation>Pasta do Pelmont Agent</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Não definido</translation>
    </message>
    <message>
        <source>Pelmont Agent %1</source>
        <translation>Pelmont Agent versão %1</translation>
    </message>
</context>
<context>
    <name>AlbumPage</name>
    <message>
        <source>Album</source>
        <translation>Álbum</translation>
    </message>
    <message>
        <source>Search recipes</source>
        <translation>Buscar receitas</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Loading the recipes…</source>
        <translation>Carregando as receitas…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The recipes could not be loaded. Connect to the internet and open Album again; once loaded, they stay on this computer.</source>
        <translation>Não foi possível carregar as receitas. Conecte-se à internet e abra o Álbum de novo; depois de carregadas, elas ficam neste computador.</translation>
    </message>
    <message>
        <source>%1 recipes</source>
        <translation>%1 receitas</translation>
    </message>
    <message>
        <source>No recipe matches.</source>
        <translation>Nenhuma receita corresponde.</translation>
    </message>
    <message>
        <source>Choose a recipe to see how to craft it.</source>
        <translation>Escolha uma receita para ver como fabricá-la.</translation>
    </message>
    <message>
        <source>Crafting</source>
        <translation>Fabricação</translation>
    </message>
    <message>
        <source>How to obtain</source>
        <translation>Como obter</translation>
    </message>
    <message>
        <source>No recipe information for this item.</source>
        <translation>Não há informações de receita para este item.</translation>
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
        <translation>Principais modelos</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Instalados</translation>
    </message>
    <message>
        <source>Updates available</source>
        <translation>Atualizações disponíveis</translation>
    </message>
    <message>
        <source>Nothing matches this filter.</source>
        <translation>Nada corresponde a este filtro.</translation>
    </message>
</context>
<context>
    <name>BrandModel</name>
    <message>
        <source>Not installed</source>
        <translation>Não instalado</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Atualizado</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Atualização disponível</translation>
    </message>
    <message>
        <source>Installed, version unclear</source>
        <translation>Instalado, versão incerta</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Indisponível</translation>
    </message>
</context>
<context>
    <name>BrandsPage</name>
    <message>
        <source>No Minecraft folder chosen</source>
        <translation>Nenhuma pasta do Minecraft escolhida</translation>
    </message>
    <message>
        <source>Choose folder</source>
        <translation>Escolher pasta</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Abrir pasta</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Verificar atualizações</translation>
    </message>
    <message>
        <source>Open Minecraft Launcher</source>
        <translation>Abrir o Minecraft Launcher</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>latest %1</source>
        <translation>mais recente %1</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Instalar</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Choose your Minecraft folder</source>
        <translation>Escolha sua pasta do Minecraft</translation>
    </message>
</context>
<context>
    <name>ConsentDialog</name>
    <message>
        <source>Install this product?</source>
        <translation>Instalar este produto?</translation>
    </message>
    <message>
        <source>A mod by its own authors, not made by Pelmont Developer Program. Pelmont Store downloads it straight from Modrinth when you press Install, because its licence does not allow Pelmont Developer Program to host it. Client-side only.</source>
        <translation>Um mod feito pelos próprios autores, não pela Pelmont Developer Program. A Pelmont Store baixa o mod direto do Modrinth quando você clica em Instalar, porque a licença dele não permite que a Pelmont Developer Program o hospede. Somente para o cliente.</translation>
    </message>
    <message>
        <source>A product by its own authors, not made by Pelmont Developer Program.</source>
        <translation>Um produto feito pelos próprios autores, não pela Pelmont Developer Program.</translation>
    </message>
    <message>
        <source>Fabric API is also needed. If it is missing from your mods folder, Pelmont Store downloads it from Modrinth as well, and checks it before anything is installed.</source>
        <translation>O Fabric API também é necessário. Se ele não estiver na sua pasta mods, a Pelmont Store também o baixa do Modrinth e o verifica antes de instalar qualquer coisa.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
</context>
<context>
    <name>DiscoverPage</name>
    <message>
        <source>Discover</source>
        <translation>Descobrir</translation>
    </message>
    <message>
        <source>New release</source>
        <translation>Novo lançamento</translation>
    </message>
    <message>
        <source>Featured</source>
        <translation>Em destaque</translation>
    </message>
    <message>
        <source>Version %1 · %2</source>
        <translation>Versão %1 · %2</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>%1 products</source>
        <translation>%1 produtos</translation>
    </message>
    <message>
        <source>The product list has not loaded.</source>
        <translation>A lista de produtos não foi carregada.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>Nothing matches your search.</source>
        <translation>Nada corresponde à sua pesquisa.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>Archived</source>
        <translation>Arquivado</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Instalado</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalhes</translation>
    </message>
</context>
<context>
    <name>LaunchService</name>
    <message>
        <source>The Minecraft Launcher is open. Choose your Fabric profile and press Play.</source>
        <translation>O Minecraft Launcher está aberto. Escolha seu perfil do Fabric e clique em Jogar.</translation>
    </message>
    <message>
        <source>The Minecraft Launcher did not open. Start it yourself and choose your Fabric profile.</source>
        <translation>O Minecraft Launcher não abriu. Abra-o você mesmo e escolha seu perfil do Fabric.</translation>
    </message>
</context>
<context>
    <name>LibraryPage</name>
    <message>
        <source>No folder yet</source>
        <translation>Nenhuma pasta ainda</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>Nothing installed</source>
        <translation>Nada instalado</translation>
    </message>
    <message>
        <source>%1 installed</source>
        <translation>%1 instalados</translation>
    </message>
    <message>
        <source>Choose your Minecraft folder on the Models page.</source>
        <translation>Escolha sua pasta do Minecraft na página Modelos.</translation>
    </message>
    <message>
        <source>Open Minecraft Launcher</source>
        <translation>Abrir o Minecraft Launcher</translation>
    </message>
    <message>
        <source>Installed %1</source>
        <translation>Instalado: %1</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Instalado</translation>
    </message>
    <message>
        <source>Nothing installed yet. Get a product from Discover.</source>
        <translation>Nada instalado ainda. Obtenha um produto em Descobrir.</translation>
    </message>
    <message>
        <source>The product list has not loaded.</source>
        <translation>A lista de produtos não foi carregada.</translation>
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
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>OptimizePage</name>
    <message>
        <source>Unmeasured</source>
        <translation>Não medido</translation>
    </message>
    <message>
        <source>All done.</source>
        <translation>Pronto.</translation>
    </message>
    <message>
        <source>Permission was not given, so it did not run.</source>
        <translation>A permissão não foi concedida, então nada foi executado.</translation>
    </message>
    <message>
        <source>This does not work on this computer yet.</source>
        <translation>Isso ainda não funciona neste computador.</translation>
    </message>
    <message>
        <source>That did not work.</source>
        <translation>Não deu certo.</translation>
    </message>
    <message>
        <source>Moved %1 files to the Trash. Empty the Trash to get the space back.</source>
        <translation>%1 arquivos movidos para a Lixeira. Esvazie a Lixeira para recuperar o espaço.</translation>
    </message>
    <message>
        <source>Optimize</source>
        <translation>Otimizar</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Memória</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Segundo plano</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Trabalho</translation>
    </message>
    <message>
        <source>Temporary files</source>
        <translation>Arquivos temporários</translation>
    </message>
    <message>
        <source>Memory free right now</source>
        <translation>Memória livre agora</translation>
    </message>
    <message>
        <source>Memory (RAM) is the temporary desk space your computer uses while apps are open.</source>
        <translation>A memória (RAM) é a mesa de trabalho temporária que o computador usa enquanto os apps estão abertos.</translation>
    </message>
    <message>
        <source>Tidying up</source>
        <translation>Liberando</translation>
    </message>
    <message>
        <source>Tidy Up Memory</source>
        <translation>Liberar memória</translation>
    </message>
    <message>
        <source>Memory freed: %1</source>
        <translation>Memória liberada: %1</translation>
    </message>
    <message>
        <source>Background processes are programs running quietly behind the scenes.</source>
        <translation>Processos em segundo plano são programas que rodam discretamente nos bastidores.</translation>
    </message>
    <message>
        <source>Pause Selected Apps</source>
        <translation>Pausar apps selecionados</translation>
    </message>
    <message>
        <source>Nothing is paused until you choose it. Everything resumes when Pelmont closes.</source>
        <translation>Nada é pausado até você escolher. Tudo volta a rodar quando o Pelmont é fechado.</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausado</translation>
    </message>
    <message>
        <source>We cannot tell what this one does yet</source>
        <translation>Ainda não sabemos o que este programa faz</translation>
    </message>
    <message>
        <source>%1 and its helpers</source>
        <translation>%1 e seus auxiliares</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Retomar</translation>
    </message>
    <message>
        <source>Your work</source>
        <translation>Seu trabalho</translation>
    </message>
    <message>
        <source>Choose your work</source>
        <translation>Escolha seu trabalho</translation>
    </message>
    <message>
        <source>Prioritised</source>
        <translation>Priorizado</translation>
    </message>
    <message>
        <source>Prioritise This Work</source>
        <translation>Priorizar este trabalho</translation>
    </message>
    <message>
        <source>CPU priority means telling your computer to focus on your main work first.</source>
        <translation>Prioridade de CPU significa que o computador cuida primeiro do seu trabalho principal.</translation>
    </message>
    <message>
        <source>Speed change</source>
        <translation>Mudança de velocidade</translation>
    </message>
    <message>
        <source>Frame rate change</source>
        <translation>Mudança na taxa de quadros</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Verificando</translation>
    </message>
    <message>
        <source>Cache is leftover temporary notes from apps that are no longer needed.</source>
        <translation>O cache são anotações temporárias deixadas por apps que não são mais necessárias.</translation>
    </message>
    <message>
        <source>Only files unused for 7 days go to the Trash, so you can put them back. Your documents and saved work are never touched.</source>
        <translation>Só vão para a Lixeira os arquivos sem uso há 7 dias, então você pode recuperá-los. Seus documentos e trabalhos salvos nunca são tocados.</translation>
    </message>
    <message>
        <source>Unused for 7 days: %1</source>
        <translation>Sem uso há 7 dias: %1</translation>
    </message>
    <message>
        <source>Clean Up Temporary Files</source>
        <translation>Limpar arquivos temporários</translation>
    </message>
</context>
<context>
    <name>ProductPage</name>
    <message>
        <source>Bold looks and fresh features for every world.</source>
        <translation>Visual marcante e novos recursos para todos os mundos.</translation>
    </message>
    <message>
        <source>Light and quick, made for everyday play.</source>
        <translation>Leve e rápido, feito para jogar no dia a dia.</translation>
    </message>
    <message>
        <source>Built for servers, just as at home in single player.</source>
        <translation>Feito para servidores, e igualmente à vontade no modo um jogador.</translation>
    </message>
    <message>
        <source>A client-side mod by its own authors, installed in one step.</source>
        <translation>Um mod do lado do cliente, feito pelos próprios autores, instalado em uma etapa.</translation>
    </message>
    <message>
        <source>Find it on its own website.</source>
        <translation>Encontre-o no site oficial.</translation>
    </message>
    <message>
        <source>A whole pack, kept up to date in one step.</source>
        <translation>Um pacote inteiro, atualizado em uma etapa.</translation>
    </message>
    <message>
        <source>Not published</source>
        <translation>Não publicado</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>Version %1 · %2</source>
        <translation>Versão %1 · %2</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Minecraft</source>
        <translation>Minecraft</translation>
    </message>
    <message>
        <source>Not stated</source>
        <translation>Não informado</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>What&apos;s new</source>
        <translation>Novidades</translation>
    </message>
    <message>
        <source>Version history</source>
        <translation>Histórico de versões</translation>
    </message>
    <message>
        <source>This product is archived and cannot be installed.</source>
        <translation>Este produto está arquivado e não pode ser instalado.</translation>
    </message>
    <message>
        <source>This product is not installed from here.</source>
        <translation>Este produto não é instalado por aqui.</translation>
    </message>
    <message>
        <source>Choose a Minecraft folder on the Models page first.</source>
        <translation>Primeiro escolha uma pasta do Minecraft na página Modelos.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Obter</translation>
    </message>
    <message>
        <source>Open website</source>
        <translation>Abrir site</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>New creatures for your worlds, spawning where you choose.</source>
        <translation>Novas criaturas para seus mundos, surgindo onde você escolher.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Pelmont Agent is not running.</source>
        <translation>O Pelmont Agent não está em execução.</translation>
    </message>
    <message>
        <source>Pelmont Agent is not set up in this folder.</source>
        <translation>O Pelmont Agent não está configurado nesta pasta.</translation>
    </message>
    <message>
        <source>Pelmont Agent refused the connection. Check the Pelmont Agent folder.</source>
        <translation>O Pelmont Agent recusou a conexão. Verifique a pasta do Pelmont Agent.</translation>
    </message>
    <message>
        <source>Pelmont Agent is busy. Try again in a moment.</source>
        <translation>O Pelmont Agent está ocupado. Tente de novo em instantes.</translation>
    </message>
    <message>
        <source>Pelmont Agent is locked by another action.</source>
        <translation>O Pelmont Agent está bloqueado por outra ação.</translation>
    </message>
    <message>
        <source>The action was not confirmed.</source>
        <translation>A ação não foi confirmada.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Interrompido.</translation>
    </message>
    <message>
        <source>Another program holds Pelmont Agent&apos;s port, so Pelmont sent it nothing.</source>
        <translation>Outro programa está usando a porta do Pelmont Agent, por isso o Pelmont não enviou nada a ele.</translation>
    </message>
    <message>
        <source>The file tarven-agent.json in this folder is a link or belongs to another user, so Pelmont did not read it.</source>
        <translation>O arquivo tarven-agent.json desta pasta é um link ou pertence a outro usuário, por isso o Pelmont não o leu.</translation>
    </message>
    <message>
        <source>Pelmont Agent answered in a way Pelmont does not understand.</source>
        <translation>O Pelmont Agent respondeu de um jeito que o Pelmont não entende.</translation>
    </message>
    <message>
        <source>Downloading Fabric API</source>
        <translation>Baixando a Fabric API</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>Baixando %1</translation>
    </message>
    <message>
        <source>Checking the files</source>
        <translation>Verificando os arquivos</translation>
    </message>
    <message>
        <source>Unpacking</source>
        <translation>Descompactando</translation>
    </message>
    <message>
        <source>Installing %1</source>
        <translation>Instalando %1</translation>
    </message>
    <message>
        <source>Backing up your pack</source>
        <translation>Fazendo backup do seu pacote</translation>
    </message>
    <message>
        <source>Applying the update</source>
        <translation>Aplicando a atualização</translation>
    </message>
    <message>
        <source>Finishing</source>
        <translation>Finalizando</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Processando</translation>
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
        <translation>Aparência</translation>
    </message>
    <message>
        <source>Follows this computer</source>
        <translation>Igual a este computador</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Escuro</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Atualizações</translation>
    </message>
    <message>
        <source>Automatic updates</source>
        <translation>Atualizações automáticas</translation>
    </message>
    <message>
        <source>Saved for the Store. Pelmont does not install updates by itself yet.</source>
        <translation>Salvo para a loja. O Pelmont ainda não instala atualizações sozinho.</translation>
    </message>
    <message>
        <source>Pelmont Agent folder</source>
        <translation>Pasta do Pelmont Agent</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Não definido</translation>
    </message>
    <message>
        <source>Choose folder</source>
        <translation>Escolher pasta</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnóstico</translation>
    </message>
    <message>
        <source>Save diagnostics report</source>
        <translation>Salvar relatório de diagnóstico</translation>
    </message>
    <message>
        <source>A text file on this computer. It holds no tokens and no keys. Nothing is sent anywhere.</source>
        <translation>Um arquivo de texto neste computador. Ele não contém tokens nem chaves. Nada é enviado para lugar nenhum.</translation>
    </message>
    <message>
        <source>Product list address</source>
        <translation>Endereço da lista de produtos</translation>
    </message>
    <message>
        <source>Latest pack %1</source>
        <translation>Pacote mais recente %1</translation>
    </message>
    <message>
        <source>Unknown until the product list loads</source>
        <translation>Desconhecido até a lista de produtos carregar</translation>
    </message>
    <message>
        <source>Choose the Pelmont Agent folder</source>
        <translation>Escolha a pasta do Pelmont Agent</translation>
    </message>
    <message>
        <source>Save the diagnostics report</source>
        <translation>Salvar o relatório de diagnóstico</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Discover</source>
        <translation>Descobrir</translation>
    </message>
    <message>
        <source>Arcade</source>
        <translation>Arcade</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Biblioteca</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Atualizações</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Ferramentas</translation>
    </message>
    <message>
        <source>Optimize</source>
        <translation>Otimizar</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Álbum</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Modelos</translation>
    </message>
    <message>
        <source>Agent</source>
        <translation>Agente</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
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
        <translation>Em execução</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>Iniciando</translation>
    </message>
    <message>
        <source>Updating</source>
        <translation>Atualizando</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Parado</translation>
    </message>
    <message>
        <source>Stopping</source>
        <translation>Parando</translation>
    </message>
    <message>
        <source>Crashed</source>
        <translation>Travou</translation>
    </message>
    <message>
        <source>Running outside Pelmont Agent</source>
        <translation>Em execução fora do Pelmont Agent</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>Agent not running</source>
        <translation>O agente não está em execução</translation>
    </message>
    <message>
        <source>%1 online</source>
        <translation>Jogadores online: %1</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Back up now</source>
        <translation>Fazer backup agora</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Cópias de segurança</translation>
    </message>
    <message>
        <source>Last backup %1</source>
        <translation>Último backup %1</translation>
    </message>
    <message>
        <source>No backup yet</source>
        <translation>Nenhum backup ainda</translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>Restaurar…</translation>
    </message>
    <message>
        <source>Restore this backup?</source>
        <translation>Restaurar este backup?</translation>
    </message>
    <message>
        <source>The server will stop. A fresh backup is taken first. The world is replaced by the one from %1.</source>
        <translation>O servidor vai parar. Primeiro é feito um backup novo. O mundo é substituído pelo de %1.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Atividade</translation>
    </message>
    <message>
        <source>Nothing has happened yet.</source>
        <translation>Nada aconteceu ainda.</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Registros</translation>
    </message>
    <message>
        <source>No lines yet.</source>
        <translation>Nenhuma linha ainda.</translation>
    </message>
</context>
<context>
    <name>ToolsPage</name>
    <message>
        <source>Tools</source>
        <translation>Ferramentas</translation>
    </message>
    <message>
        <source>In development</source>
        <translation>Em desenvolvimento</translation>
    </message>
    <message>
        <source>Rendering performance for Minecraft</source>
        <translation>Desempenho de renderização para o Minecraft</translation>
    </message>
    <message>
        <source>Shader pack support</source>
        <translation>Suporte a pacotes de shaders</translation>
    </message>
    <message>
        <source>Shader packs</source>
        <translation>Pacotes de shaders</translation>
    </message>
    <message>
        <source>Lighting packs for Minecraft</source>
        <translation>Pacotes de iluminação para o Minecraft</translation>
    </message>
</context>
<context>
    <name>UpdatesPage</name>
    <message>
        <source>No folder yet</source>
        <translation>Nenhuma pasta ainda</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Atualizado</translation>
    </message>
    <message>
        <source>%1 to update</source>
        <translation>%1 para atualizar</translation>
    </message>
    <message>
        <source>Checks the published versions against your Minecraft folder.</source>
        <translation>Compara as versões publicadas com sua pasta do Minecraft.</translation>
    </message>
    <message>
        <source>Update all</source>
        <translation>Atualizar tudo</translation>
    </message>
    <message>
        <source>Check again</source>
        <translation>Verificar novamente</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>De %1 para %2</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Choose your Minecraft folder on the Models page to see updates.</source>
        <translation>Escolha sua pasta do Minecraft na página Modelos para ver as atualizações.</translation>
    </message>
    <message>
        <source>The product list has not loaded.</source>
        <translation>A lista de produtos não foi carregada.</translation>
    </message>
    <message>
        <source>Everything is up to date.</source>
        <translation>Tudo está atualizado.</translation>
    </message>
</context>
<context>
    <name>tarven::qt::StoreBridge</name>
    <message>
        <source>Saving</source>
        <translation>Salvando</translation>
    </message>
    <message>
        <source>The choice could not be saved on this computer.</source>
        <translation>Não foi possível salvar a escolha neste computador.</translation>
    </message>
    <message>
        <source>No file was chosen.</source>
        <translation>Nenhum arquivo foi escolhido.</translation>
    </message>
    <message>
        <source>Report saved on this computer.</source>
        <translation>Relatório salvo neste computador.</translation>
    </message>
    <message>
        <source>The report could not be saved to that file.</source>
        <translation>Não foi possível salvar o relatório nesse arquivo.</translation>
    </message>
    <message>
        <source>Top Models</source>
        <translation>Modelos em destaque</translation>
    </message>
    <message>
        <source>Coming soon</source>
        <translation>Em breve</translation>
    </message>
    <message>
        <source>Archived</source>
        <translation>Arquivado</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Obter</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Instalado</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>Iniciando</translation>
    </message>
    <message>
        <source>Choose the Pelmont Agent folder in Settings first.</source>
        <translation>Primeiro escolha a pasta do Pelmont Agent nas Configurações.</translation>
    </message>
    <message>
        <source>Sending to Pelmont Agent</source>
        <translation>Enviando para o Pelmont Agent</translation>
    </message>
    <message>
        <source>The action was not confirmed.</source>
        <translation>A ação não foi confirmada.</translation>
    </message>
    <message>
        <source>No backup is chosen.</source>
        <translation>Nenhum backup foi escolhido.</translation>
    </message>
    <message>
        <source>Another task is running. Try again when it finishes.</source>
        <translation>Outra tarefa está em andamento. Tente de novo quando ela terminar.</translation>
    </message>
    <message>
        <source>Restoring the backup</source>
        <translation>Restaurando o backup</translation>
    </message>
    <message>
        <source>Installing %1</source>
        <translation>Instalando %1</translation>
    </message>
    <message>
        <source>Nothing installed to update for %1.</source>
        <translation>Não há nada instalado para atualizar em %1.</translation>
    </message>
    <message>
        <source>Updating %1</source>
        <translation>Atualizando %1</translation>
    </message>
    <message>
        <source>Everything is up to date.</source>
        <translation>Tudo está atualizado.</translation>
    </message>
    <message>
        <source>Cancelling</source>
        <translation>Cancelando</translation>
    </message>
    <message>
        <source>Wait for the current task to finish.</source>
        <translation>Aguarde a tarefa atual terminar.</translation>
    </message>
    <message>
        <source>Choose your Minecraft folder first.</source>
        <translation>Primeiro escolha sua pasta do Minecraft.</translation>
    </message>
    <message>
        <source>Install a product first. The launcher opens after that.</source>
        <translation>Instale um produto primeiro. Depois disso, o launcher abre.</translation>
    </message>
    <message>
        <source>Latest pack %1</source>
        <translation>Pacote mais recente %1</translation>
    </message>
    <message>
        <source>No folder yet</source>
        <translation>Nenhuma pasta ainda</translation>
    </message>
    <message>
        <source>Choose your Minecraft folder to begin.</source>
        <translation>Escolha sua pasta do Minecraft para começar.</translation>
    </message>
    <message>
        <source>Nothing to show</source>
        <translation>Nada para mostrar</translation>
    </message>
    <message>
        <source>The product list has not loaded.</source>
        <translation>A lista de produtos não foi carregada.</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Atualizado</translation>
    </message>
    <message>
        <source>%1 to update</source>
        <translation>%1 para atualizar</translation>
    </message>
    <message>
        <source>Reading settings</source>
        <translation>Lendo as configurações</translation>
    </message>
    <message>
        <source>Reading the product list</source>
        <translation>Lendo a lista de produtos</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>Procurando atualizações</translation>
    </message>
    <message>
        <source>No product list address is set.</source>
        <translation>Nenhum endereço da lista de produtos foi definido.</translation>
    </message>
    <message>
        <source>Reading the folder</source>
        <translation>Lendo a pasta</translation>
    </message>
    <message>
        <source>Finding Minecraft</source>
        <translation>Procurando o Minecraft</translation>
    </message>
    <message>
        <source>That product is no longer available from Pelmont Store.</source>
        <translation>Esse produto não está mais disponível na Pelmont Store.</translation>
    </message>
</context>
<context>
    <name>tarven::qt::StoreWorker</name>
    <message>
        <source>The launcher configuration could not be read</source>
        <translation>Não foi possível ler a configuração do launcher</translation>
    </message>
    <message>
        <source>Tarven.Core is not running</source>
        <translation>O Tarven.Core não está em execução</translation>
    </message>
    <message>
        <source>This setting is not kept in the launcher configuration.</source>
        <translation>Essa opção não é salva na configuração do launcher.</translation>
    </message>
    <message>
        <source>The launcher configuration could not be saved</source>
        <translation>Não foi possível salvar a configuração do launcher</translation>
    </message>
    <message>
        <source>The launcher configuration could not be read; it was kept as %1.</source>
        <translation>Não foi possível ler a configuração do launcher; ela foi mantida como %1.</translation>
    </message>
    <message>
        <source>The install ended without a result.</source>
        <translation>A instalação terminou sem resultado.</translation>
    </message>
    <message>
        <source>Load the product list before installing.</source>
        <translation>Carregue a lista de produtos antes de instalar.</translation>
    </message>
    <message>
        <source>Choose a Minecraft folder first.</source>
        <translation>Primeiro escolha uma pasta do Minecraft.</translation>
    </message>
    <message>
        <source>This product name from the product list cannot be used: %1</source>
        <translation>Este nome de produto da lista de produtos não pode ser usado: %1</translation>
    </message>
    <message>
        <source>The install could not start</source>
        <translation>Não foi possível iniciar a instalação</translation>
    </message>
    <message>
        <source>The install ended without a message.</source>
        <translation>A instalação terminou sem mensagem.</translation>
    </message>
    <message>
        <source>The product list could not be used</source>
        <translation>Não foi possível usar a lista de produtos</translation>
    </message>
    <message>
        <source>The product list request could not start</source>
        <translation>Não foi possível iniciar a solicitação da lista de produtos</translation>
    </message>
    <message>
        <source>The product list file cannot be opened: %1</source>
        <translation>Não é possível abrir o arquivo da lista de produtos: %1</translation>
    </message>
    <message>
        <source>The product list file is too large: %1</source>
        <translation>O arquivo da lista de produtos é grande demais: %1</translation>
    </message>
    <message>
        <source>This product cannot be checked</source>
        <translation>Não é possível verificar este produto</translation>
    </message>
    <message>
        <source>No product list: release notes are not shown.</source>
        <translation>Sem lista de produtos: as notas de versão não são exibidas.</translation>
    </message>
    <message>
        <source>No release notes for %1.</source>
        <translation>Não há notas de versão para %1.</translation>
    </message>
</context>
<context>
    <name>tarven::qt::TarvenHost</name>
    <message>
        <source>Tarven.Core could not start</source>
        <translation>Não foi possível iniciar o Tarven.Core</translation>
    </message>
</context>
</TS>
