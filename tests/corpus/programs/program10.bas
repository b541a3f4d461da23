5 .5:new
15 2
20 TALK A$,,B$:NEW
21 play " and b"
31 csave "b"
131 
141 line (0,0)-(10,10),bf
151 fild 1,w*2 as a$
161 get #1,2
166 if a go to :b=1:files
176 put #1,2

196 進数エラー[+5]:cont
206 data z
216 new
226 talk "amodb":x$=left$(y$,2)+mid$("abc",2,1)+chr$(65)
236 data 1 g:delete 10-20
246 :lfiless
256 cload:cload?
257 for i=1
267 data abcdef
277 screen 1,2,3
287 datdatdatdata f 2 ka ki

307  "m"
317 width 40,20
417 data pa pi pu pe po fa fi fu fe fo ti tu x q a i u e o
427 talk "c=a;":return
437 next:wait &h10,1
442 a=
452 read
462 bsave "d",&h100,&h20h20h200
472 a$="zz"
482 a$="strig(1)"
492 data a$()
502 data a
512 data "  1 g "
522 x=peek 100
FILES
533 tlk "str_value"
534 CLOAD AD AD "A"
535 get 1,5
545 tron:troff:palet 1,2
546 play "bandit"
556 play "a$=b$=c$"
566 a$="zz"
567 a$=" 	1g  "
572 wait &h10,1
582 data a$<>x
587 erro 5:print a;b$,tab(3);spc(2)
597 palet 1
697 
698 a$="":on x goto 1079,1079
703 dat d e:line (0,0)-(10,10),1,bf
713 X=NOT -
723 bgm 1
728 a$="f2ka"
738 abcde$="x"
748 play "o4t120l8v15c+d-e#"
758 csave "b"
print ;b$,tab(3);spc(2)
859 exec
864 PLAY "FRE(":RESUME NEXT
874 ON X GOSUB 10 , 20 , 30
974 data "num_value",1
979 cload *a
1079 talk "TALK文エラー[KA]"
1179 TALK "ZZ"
1189 rume next
1190 play "cde"
1200 menu
1210 rset a$(1)=b$
1220 bload "c",&h1x00
1320 on x gosub
1330 print "amodb"
1340 if a=1 then 100
1350 a$="  a b	c ="
1360 list lll
1370 print a bs(1)
1375 data peek(a)+1
1380 bload "c",&h100
1390 csave "b":read a,b$,c(1)
1490 play "zz"+"c"
1491 paint (10,10),1,2
1591 console 0,25,0,1,0
1601 next:bgm 1
1602 a=rnd(1)+fre(0)+pos(0)+csrlin+err+erl+time+usr(1)+inp(1)+point(1,2)+stick(0)+strig(0)
1612 print "TALK文エラー[KA]"
1613 e5:return
1623 PLAY "STR_VALUE"
1633 for i=1 to n step 2:s=s+a(i):next i
1643 data 1 g, 2,f f
1644 GOSUB 1633:RETURN
1654 then:palet 1,2
1664 a$

1864 total=tot+1:tota=2
1869 list 10-20
1879 kani 1
1889 def fn a (x) = x
1894 CONSOLE 0,24,0
1899 print "a()a()a()a()"
1909 1 シンタックスエラー[40 GOSUB X]
1910 b$=string$(3,"x")+hex$(255)+oct$(8)+str$(1)
1920 talk "f2ka"+
1925 x$=usr(a$)
1926 talk "TALK文エラー[ZZ]"
1927 print "num_value"
1928 PRINT "O=V;C"
1933 PRINT "A$="
1938 roll 1
1933 list 0:next
1953 lset a$=b$
1963 PRINT "   ":DEF FN F(X)=X*2
1973 dta a$:pset (a,b),3
1983 READ A1)
1993 play ue"
2093 width 40,20
2103 a=
exec
2109 50 5 MMLエラー[ZZ]
2110 data f2ka:zz:bsave "d",&h100,&h200
2120 play "zz"+"c":stop
2125 out &h10,1
2130 stop
2131 clear
2136 list vt vt vt v:cload *a
2141 a=
2241 on error goto 3632
2251 ):list 10-20
2261 data 1,2,"ab",&hff,-3:files
2262 z=abs(sin(a)*cos(b))
2362 b$=string$(3,"x")+hex$(255)+oct$(8)+str$(1):sound 1,2

2463 rem a remark:goto 9
2473 .2.3
2573 data str$(1)
2583 talk "f2ka:zz"
2584 taltaltalk "a	b"
2589 進数エラー[1G]
2689 print (a$=b$)
2699 on k+1 gosub 1894,1943,2141
2700 x=()
2800 poke &hfa00,peek(&hfa01)
2810 TALK 1
2820 PLAY "A":KANJI 1
2830 a=31+
2840 talk "not (9a=b)"
2850 talk "r."
2855 if e then on error got 0
2860 CLOAD*A:CSAVE*A
2870 auto 100 10:next
2880 data fn
2890 x=a(1,)
2891 x$=mid$(b$)
2991 csave "b":input "q";a,b$
3001 defn f(x)=x*2
3011 data TALK文エラー[F2]
3021 16進数エラー[
3031 if a$<b$ or c>=d then print "x" else print "y"
play "a$+"
3046 cloa*a$
3146 load a$+"x" ,  , r
3156 play "A)""""
3166 WAIT &H10,1
3171 resume 100
3271 get #1,2
3281 llist v
3282 data "modb",1
3382 PLAY "A"
3392 name "a" as "b"
3492 数エラー[X]
3592 delete 10-20
3602 talk "abs ( 1 )"
3612 print "TALK文エラー[F2]"
3622 return
3632 x=abs (1):next
3642 def fn f(x)=x*2
3652 ' note
3657 a$="r8."
3662 a$="sin(a$)"
3672 get #1,2:csave "b"
3677 print @p,a$
3678 llist l,100
3778 TALK "ABCDEF$"
3788 :list
3793 for i=1 to n step 2:s=s+a(i):next i i i:line (0,0)-(10,10),1,bf
3803 5
3813 ex+1
3823 out &h10,1:wait &h10,1
3824 a$=
3834 play "zz",a$+
3835 GOTO 100 	: CLS
3935 print "b"
3945 files "a"
3955 a$="j"
3956 line (0,0)-(10,10),1,bf:print #-1,a
3966 on k+1 gosub 49132,3011,482
3967 a$(i)=b$
3977 datdata (a$=b$)
